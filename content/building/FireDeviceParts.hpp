#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of the fire, cooking and light devices (big furnace, stove, baking oven, smelter,
// torches and switchable lights): their models, logs, flames, burners, shown parts and use points.
void AddFireDeviceParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
