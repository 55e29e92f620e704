#pragma once

#include "engine/core/SceneObject.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The storage of a storage piece's template: its kind's component with one cell holder per cell
// (chest 12, big chest 20, nightstand 15, commode 25, refrigerator 20); nothing for other pieces.
void AddStorageParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
