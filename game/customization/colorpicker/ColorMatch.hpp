#pragma once

#include "engine/math/Color.hpp"

namespace Scripts::ColorPicker {

// Palette colours match when the squared distance of their four channels is below 1e-10.
inline bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace Scripts::ColorPicker
