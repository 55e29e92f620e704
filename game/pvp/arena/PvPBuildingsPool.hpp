#pragma once

#include <string>
#include <vector>

#include "game/building/BuildItemId.hpp"

namespace engine {
class SceneObject;
}

// One row of the arena's piece table: the template of a building type, on a parent of a type.
struct PvPBuildingPoolItem {
    Torvane::Building::Enums::BuildItemId SourceType = Torvane::Building::Enums::BuildItemId::None;
    Torvane::Building::Enums::BuildItemId ParentType = Torvane::Building::Enums::BuildItemId::None;
    std::string Template;
};

// The pieces an arena is built of, by building type and parent type.
struct PvPBuildingsPool {
    std::vector<PvPBuildingPoolItem> PoolItems;

    // A new instance of the first row matching both types; null without one.
    engine::SceneObject* CreateTemplateObject(Torvane::Building::Enums::BuildItemId buildingType,
                                              Torvane::Building::Enums::BuildItemId parentType) const;
};
