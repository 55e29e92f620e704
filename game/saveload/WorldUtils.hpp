#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // The record of the floor a new raft starts with: id 0 at (0, 1, 0), turned 25 degrees.
    static SBIFloor StartingFloorRecord();
    // The record of the first node with the id; none without one.
    static SavingBuildableItem* GetBuildingModelWithID(int32_t id, const std::vector<NodeBuilding>& nodes);
    // The nodes not visited yet whose record hangs on `parentId`, in list order.
    static std::vector<NodeBuilding*> GetAllChildBuildings(std::vector<NodeBuilding>& nodes,
                                                           int32_t parentId);
};
