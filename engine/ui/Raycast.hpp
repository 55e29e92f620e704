#pragma once

#include <vector>

#include "engine/ui/EventData.hpp"

namespace engine::ui {

// Every graphic hit by a screen point (Graphic::IsHitBy), top-most first: higher canvas render
// order first, then the later canvas, then the later drawn graphic (children draw over their
// parents, later siblings over earlier ones).
std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

}  // namespace engine::ui
