#pragma once

#include "engine/core/SceneObject.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The Christmas tree's toys (5, hidden until hung), its present places (6: a bare tree and one per
// toy), each with a hidden gift pickable, and its use point; nothing for other pieces.
void AddChristmasTreeParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
