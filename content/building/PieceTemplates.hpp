#pragma once

#include <string>
#include <vector>

#include "engine/pool/ObjectPool.hpp"
#include "game/building/BuildItemId.hpp"

namespace engine {
class App;
class SceneObject;
}  // namespace engine
namespace Torvane {
class EntitiesManager;
}

namespace content {

inline constexpr const char* kDroppedItemTemplate = "DroppedItem";

// The pool item of a building type's piece, and of a type built onto a piece of another type.
std::string PiecePoolName(Torvane::Building::Enums::BuildItemId type);
std::string PiecePoolName(Torvane::Building::Enums::BuildItemId type,
                          Torvane::Building::Enums::BuildItemId parentType);
// One pool per piece template.
std::vector<engine::PoolItem> PiecePoolItems();

// The piece and preview templates of every building type, the dropped item and the bursts.
void RegisterBuilding(engine::App& app);
// The dropped item and the pool tables of the entities manager.
void SetUpEntitiesManager(Torvane::EntitiesManager& entities);
// A scene's building services: the previews under their manager, the snapping settings.
engine::SceneObject& AddBuildingServices();

}  // namespace content
