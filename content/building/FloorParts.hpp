#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of a deck piece's template: health for floors, the floor anchor and the health-bearing
// ceilings; the floor anchor's anchor, rope, preview and triggers; bite points for floors; the
// tutorial's edge limits for the plain and triangle floor (sizes in docs/building.md). Other
// pieces get nothing.
void AddDeckParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
