#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/BuildingPoolTables.hpp"
#include "game/items/SlotModel_t.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace engine {
class SceneObject;
}
class DropItemPickable;

namespace Torvane {

// The pool items of the building types (a normal table, a PvP one and the tables of types whose
// template depends on the piece they are built on), and the drops of item cells on the ground.
class EntitiesManager : public Kestrix::Utils::SimpleSingleton<EntitiesManager> {
public:
    std::string droppedItemTemplate;
    BuildingPoolItemArray _ItemTemplates;
    BuildTemplateDependParentArray _ItemsTemplateDependParents;
    std::optional<BuildingPoolItemArray> _ItemTemplatesPvp;
    BuildTemplateDependParentArray _ItemsTemplateDependParentsPvp;

    // A new piece object of the type from the object pool, at the origin; an empty object named
    // "Undefined" when no table lists the type.
    engine::SceneObject& CreateTemplateObject(Building::Enums::BuildItemId type, bool isPvPRoom = false);
    engine::SceneObject& CreateTemplateObject(Building::Enums::BuildItemId type,
                                              Building::Enums::BuildItemId parentType,
                                              bool isPvPRoom = false);

    // Half a unit in front of and above the local player, one more unit up while it swims.
    engine::Vector3 GetDropItemSpawnPosition() const;
    DropItemPickable* DropItemGround(const UI::Slots::SlotModel_t& cell);
    // Over the network in a room, on this device only otherwise.
    DropItemPickable* DropItemGround(const UI::Slots::SlotModel_t& cell, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);

private:
    using PoolNames = std::map<Building::Enums::BuildItemId, std::string>;

    // The maps are made from the tables once, on first use.
    void BuildMaps();
    engine::SceneObject& Spawn(const std::string& poolItemName);
    engine::SceneObject* MakeDroppedObject(const engine::Vector3& position,
                                           const engine::Quaternion& rotation);

    bool mapsBuilt_ = false;
    PoolNames _itemTemplates;
    std::optional<PoolNames> _itemTemplatesPvp;
};

}  // namespace Torvane
