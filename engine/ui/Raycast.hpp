#pragma once

#include <vector>

#include "engine/ui/EventData.hpp"

namespace engine::ui {

// Every graphic hit by a screen point, top-most first: higher canvas render order first, then the
// later canvas, then the later drawn graphic (children draw over their parents, later siblings over
// earlier ones). A graphic is hit when it is an enabled raycast target on an active object in a
// canvas, the point is inside its rectangle and every mask above it, and no canvas group above it
// stops blocking raycasts.
std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

}  // namespace engine::ui
