#pragma once

#include <string>

#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// What a music player's use switches.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Flips the music on or off; the piece's record follows at once.
    virtual void TogglePlaying() = 0;
};

// A piece that plays one music event as its object's own sound instance and keeps in its record
// whether it plays. The music pauses outside the playing states; a new game restarts it.
template <Enums::BuildItemId T, class Record, auto List>
class MusicPlayerPiece : public PoolingPiece<T, Record, List>, public MusicPlayer {
public:
    static constexpr float kRestartDelay = 0.2f;

    bool isPlaying = false;

    void TogglePlaying() override;
    void UpdateMusicState();
    void PlayMusic();
    void StopMusic();
    void GameManagerOnStartedNewGame();

    void OnTravelIsland() override;
    void Load(const SavingBuildableItem& record) override;

protected:
    // The path of the music's sound event.
    virtual std::string MusicEventPath() const = 0;
    void OnEnable() override;
    // Becoming inactive silences the piece, so a reused one starts silent.
    void OnDisable() override;
    void Update() override;

private:
    bool paused_ = false;
};

}  // namespace Torvane::Building
