#pragma once

#include "game/building/BuildItemId.hpp"

struct SavingBuildableItem;

// One piece record as a node of the building graph; the record stays in its document's list.
struct NodeBuilding {
    bool visited = false;
    Torvane::Building::Enums::BuildItemId buildingType = Torvane::Building::Enums::BuildItemId::None;
    SavingBuildableItem* data = nullptr;  // not owned
};
