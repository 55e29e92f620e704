#pragma once

#include "engine/core/SceneObject.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of the raft's mechanism pieces: the wall clock's hands and use point, the lightning
// rod's models, strike point and collision shapes, the charger's battery, preview and use point.
void AddRaftMechanicsParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
