/*
 * Keeps a piece's music in step with its isPlaying flag. Toggling, loading and a new game's
 * delayed restart all end in UpdateMusicState, which plays or stops according to the flag. Update
 * handles pausing separately and remembers the last state in paused_, so the sound call is made
 * only on a change.
 */
#include "game/devices/music/MusicPlayerPiece.hpp"

#include <algorithm>

#include "engine/tween/DelayedCalls.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/music/MusicPlayers.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace Torvane::Building {

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::TogglePlaying() {
    isPlaying = !isPlaying;
    if (std::vector<Record>* records = this->RecordList(false)) {
        auto own = std::find_if(records->begin(), records->end(),
                                [this](const Record& record) { return record.id == this->id; });
        // Without a list or a matching id the music still switches; only the saved flag is left
        // alone.
        if (own != records->end()) own->isPlaying = isPlaying;
    }
    UpdateMusicState();
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::UpdateMusicState() {
    if (isPlaying)
        PlayMusic();
    else
        StopMusic();
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::PlayMusic() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(this->gameObject(), MusicEventPath());
    // A fresh start counts as not paused. If music starts outside a playing state, the next Update
    // compares true with false and pauses it; a leftover true would let it play on.
    paused_ = false;
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::StopMusic() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(this->gameObject(), MusicEventPath(), engine::StopMode::AllowFadeout);
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::GameManagerOnStartedNewGame() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAll(this->gameObject(), engine::StopMode::Immediate);
    // The flag is read when the delay of 0.2 seconds ends, not now, so a player switched off in
    // between stays silent.
    engine::Invoke(
        *this, "UpdateMusicState", [this] { UpdateMusicState(); }, kRestartDelay);
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::OnTravelIsland() {
    PoolingPiece<T, Record, List>::OnTravelIsland();
    // Only the sound ends here; isPlaying keeps its value.
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAll(this->gameObject(), engine::StopMode::Immediate);
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::Load(const SavingBuildableItem& record) {
    PoolingPiece<T, Record, List>::Load(record);
    // The flag must be set before UpdateMusicState, which reads it. A record of another type
    // leaves the flag as it was.
    if (const auto* own = dynamic_cast<const Record*>(&record)) isPlaying = own->isPlaying;
    UpdateMusicState();
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::OnEnable() {
    PoolingPiece<T, Record, List>::OnEnable();
    GameManager::StartedNewGame().Subscribe(this, &MusicPlayerPiece::GameManagerOnStartedNewGame);
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::OnDisable() {
    GameManager::StartedNewGame().Unsubscribe(this, &MusicPlayerPiece::GameManagerOnStartedNewGame);
    // Cleared directly and not through TogglePlaying, which would also write the change into the
    // piece's record.
    isPlaying = false;
    StopMusic();
    PoolingPiece<T, Record, List>::OnDisable();
}

template <Enums::BuildItemId T, class Record, auto List>
void MusicPlayerPiece<T, Record, List>::Update() {
    const bool pause = !DeviceUse::InPlayingState();
    if (pause == paused_) return;
    paused_ = pause;
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetPaused(this->gameObject(), MusicEventPath(), pause);
}

std::string GramaphoneBaseBuilding::MusicEventPath() const {
    return "event:/Environment/env_mus_recorder_40s";
}

// The member bodies stand in this source file, so each combination used elsewhere must be
// instantiated here; a new kind of music piece without its line fails to link.
template class MusicPlayerPiece<Enums::BuildItemId::Boombox, SBIBoombox, &SavingDataLists::boomboxes>;
template class MusicPlayerPiece<Enums::BuildItemId::Gramophone, SBIGramaphone, &SavingDataLists::gramaphones>;

}  // namespace Torvane::Building
