#pragma once

#include "game/world/IslandRouteListData.hpp"

namespace engine {
class SceneObject;
}

namespace content {

// The treasure chests of an island template on the land of its "Terrain" child: puzzle, code and
// key chests by the island's size, each key chest with its key lying nearby (docs/island-chests.md).
void AddIslandChests(engine::SceneObject& root, IslandRouteListData::IslandSize size);
// On Medium and Large islands, a broken raft on the shore that players restore with planks and rope;
// its barrier blocks the way until then.
void AddQuestObjects(engine::SceneObject& root, IslandRouteListData::IslandSize size);

}  // namespace content
