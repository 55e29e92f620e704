/*
 * Scans the piece table in row order and instantiates the template of the first match, so the
 * earlier of two duplicate rows wins.
 */
#include "game/pvp/arena/PvPBuildingsPool.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"

engine::SceneObject* PvPBuildingsPool::CreateTemplateObject(
    Torvane::Building::Enums::BuildItemId buildingType,
    Torvane::Building::Enums::BuildItemId parentType) const {
    for (const PvPBuildingPoolItem& item : PoolItems)
        if (item.SourceType == buildingType && item.ParentType == parentType)
            return engine::App::Current().templates().Instantiate(item.Template);
    return nullptr;
}
