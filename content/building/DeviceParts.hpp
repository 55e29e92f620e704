#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The use points and device parts of a piece template: the water maker's model, its shown parts
// and use point; the sleeping place of beds and hammocks; the seat of chairs, sofas and tables.
void AddDeviceParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
