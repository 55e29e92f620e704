#pragma once

#include "content/world/IslandGenerators.hpp"
#include "engine/math/Vector.hpp"
#include "game/world/IslandRouteListData.hpp"

namespace engine {
class SceneObject;
}

namespace content {

// The quest letters of the island type, lying on the ground near the landing place (x, z relative
// to the root); most types have none (docs/islands.md).
void AddQuestLetters(engine::SceneObject& root, IslandRouteListData::IslandType type,
                     const engine::Vector3& landing, const GroundHeight& groundAt);

}  // namespace content
