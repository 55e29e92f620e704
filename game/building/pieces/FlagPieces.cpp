/*
 * Gives the pirate flag and the kayak their flapping sound and handles the kayak's placement and
 * trip state. The shared template starts the sound on build and load and stops it when the piece
 * goes away; the kayak's overrides call it first and then add their own steps. The kayak's wave
 * motion is started after the base build or load step.
 */
#include "game/building/pieces/FlagPieces.hpp"

#include <vector>

#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

namespace {
constexpr float kFlagVolume = 0.2f;
}  // namespace

template <Enums::BuildItemId T, class Record, auto List>
void FlagSoundPiece<T, Record, List>::PlayFlagSound() {
    AudioManager* sounds = AudioManager::Instance();
    if (!sounds) return;
    _eventInstance = sounds->Play(this->gameObject(), z_SoundConst::Event::Environment_env_pirate_flag);
    _eventInstance.SetVolume(kFlagVolume);
}

template <Enums::BuildItemId T, class Record, auto List>
void FlagSoundPiece<T, Record, List>::StopSounds() {
    // Stops by object rather than by the stored instance, so other sounds playing on the piece end
    // too.
    if (AudioManager* sounds = AudioManager::Instance())
        sounds->StopAll(this->gameObject(), engine::StopMode::Immediate);
}

// The template's member bodies are defined in this source file, so each flag piece type needs an
// explicit instantiation here; a new one without it would fail to link.
template class FlagSoundPiece<Enums::BuildItemId::PirateFlag, SBIPirateFlag, &SavingDataLists::pirateFlags>;
template class FlagSoundPiece<Enums::BuildItemId::Kayak, SBIKayak, &SavingDataLists::kayaks>;

void KayakBaseBuilding::Fill() {
    FlagSoundPiece::Fill();
    WaveObjectMover = GetComponent<::WaveObjectMover>();
}

void KayakBaseBuilding::OnBuildHammer() {
    // A reused kayak may still carry the flag of an earlier trip.
    isTraveled = false;
    FlagSoundPiece::OnBuildHammer();
    floor_detail::InitWave(WaveObjectMover.get());
}

void KayakBaseBuilding::FillOwnFields(SBIKayak& record) {
    record.pid = -1;
    record.isTraveled = false;
}

void KayakBaseBuilding::Load(const SavingBuildableItem& record) {
    FlagSoundPiece::Load(record);
    const auto* own = dynamic_cast<const SBIKayak*>(&record);
    // A record of another type counts as not traveled.
    isTraveled = own && own->isTraveled;
    floor_detail::InitWave(WaveObjectMover.get());
}

void KayakBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    // Reads world coordinates, so it must stay paired with WriteRecordPose, which writes them;
    // changing one alone would shift the kayak on load.
    floor_detail::PlaceAtWorldPose(transform(), record, FloorLoadRotation::Saved);
}

void KayakBaseBuilding::WriteRecordPose(SavingBuildableItem& record) const {
    floor_detail::WriteWorldPose(transform(), record);
}

void KayakBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIKayak*>(&record)) own->isTraveled = isTraveled;
}

}  // namespace Torvane::Building
