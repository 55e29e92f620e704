#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/App.hpp"

namespace bench {

// A data folder of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The booted game, headless until a window front end is opened on its app; each step towards a
// scene answers false when the game never gets there.
class BootedGame {
public:
    BootedGame();

    bool StepUntil(const std::function<bool()>& reached, int frames);
    bool AtMainMenu();
    // In play in a new survival world.
    bool InPlay();
    // Sharks are due at once until `count` swim.
    bool WithSharks(int count);
    // The starting floor grown, floor by floor in its own grid, to a raft of `count` floors.
    bool GrowRaftTo(int count);
    // Players beside the local one, as others in a room show on this device.
    bool WithPlayers(int count);
    // In play on a raft of 500 floors with three sharks about and five players aboard; null when
    // that is made, else what was not.
    const char* OnBigRaft();

    engine::App& app() { return app_; }

private:
    ScratchFolder data_;
    engine::App app_;
};

}  // namespace bench
