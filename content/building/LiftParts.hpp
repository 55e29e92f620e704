#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of lift pieces: the shaft's kinematic platform with its three command points, the call
// button's use point and the floor display's text.
void AddLiftParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
