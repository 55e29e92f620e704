#pragma once

#include <string>

#include "engine/tasks/Task.hpp"
#include "game/saveload/LoadWorldSave.hpp"

// Reading world files.
class WorldUtils {
public:
    // The world of a store path: a new world when there is no file, a reset one when the file is
    // empty or unreadable or holds a played world without floors; a read world without floors and
    // with at most a second of play gets the starting floor's record. Every world read comes with
    // options and a tutorial record, and survival item wear None reads as Normal.
    static engine::Task<LoadWorldSave> LoadSavingDataWorld(std::string path);
    // A reset world with the survival options.
    static LoadWorldSave CreateNewSavingDataWorld();
    // Whether the world holds a floor of any of the four kinds.
    static bool HasBasement(const SavingData& document);
};
