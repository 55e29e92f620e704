#pragma once

#include <vector>

#include "engine/render/Rect.hpp"
#include "engine/ui/Image.hpp"

namespace engine::gl {

// The part of `area` a radial fill shows, as a fan: the fill's centre first, then the points where
// the sweep meets the rectangle's edge, in sweep order (corners included). Radial360 turns about
// the middle from the bottom, right, top or left (origins 0–3); Radial180 about the middle of the
// bottom, left, top or right edge; Radial90 about the bottom-left, top-left, top-right or
// bottom-right corner. Empty when nothing shows.
std::vector<Vector2> RadialFillFan(const Rect& area, ui::FillMethod method, int origin, bool clockwise,
                                   float amount);

}  // namespace engine::gl
