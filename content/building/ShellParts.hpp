#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of walls, windows, roofs, rails, doors and ladders: the model stretched by the piece's
// yaw, the swinging leaf of the two leaf doors and the ladder's climbing zone.
void AddShellParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
