#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of walls, windows, roofs, rails, doors and ladders: the model stretched by the piece's
// yaw, the swinging leaf of the two leaf doors, the ladder's climbing zone, the pier's gate and the code
// lock's lamps and use.
void AddShellParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
