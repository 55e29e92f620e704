/*
 * Finds the dominant channel of a colour by comparing each one with the maximum of red, green and
 * blue.
 */
#include "game/utils/legacy/ColorExtension.hpp"

#include <algorithm>

namespace Torvane::Utils::Extension::ColorExtension {

ColorComponentType GetMaxColorComponentType(const engine::Color& color) {
    const float strongest = std::max({color.r, color.g, color.b});
    if (color.a > strongest) return ColorComponentType::Alpha;
    // The maximum is one of these three values, so >= means equality here: r, g, b, a of 0.5, 0.5,
    // 0.2, 0.5 gives Red.
    if (color.r >= strongest) return ColorComponentType::Red;
    if (color.g >= strongest) return ColorComponentType::Green;
    return ColorComponentType::Blue;
}

}  // namespace Torvane::Utils::Extension::ColorExtension
