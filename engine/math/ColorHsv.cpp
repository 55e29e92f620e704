/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors, with red at 0, green
 * at 2 and blue at 4. Both directions use this numbering, so they must change together.
 */
#include "engine/math/ColorHsv.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Hsv RgbToHsv(const Color& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    Hsv hsv;
    hsv.v = max;
    // Black and greys have no hue, and the divisions below would be by zero.
    if (max <= 0.0f || delta <= 0.0f) return hsv;
    hsv.s = delta / max;
    float sector = 0.0f;
    if (max == color.r)
        sector = (color.g - color.b) / delta;
    else if (max == color.g)
        sector = 2.0f + (color.b - color.r) / delta;
    else
        sector = 4.0f + (color.r - color.g) / delta;
    hsv.h = sector / 6.0f;
    // Colours between magenta and red come out negative: {1, 0, 0.5} gives sector -0.5, hue
    // -0.083, and so 0.917.
    if (hsv.h < 0.0f) hsv.h += 1.0f;
    return hsv;
}

Color HsvToRgb(float h, float s, float v) {
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    // Keeps the fractional part, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
    h -= std::floor(h);
    const float scaled = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, giving 6; the remainder brings it back
    // to sector 0.
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    // Here p is the lowest channel, q the one falling across the sector and t the one rising. Hue
    // 1/12 at full s and v has f = 0.5 and gives {1, 0.5, 0}.
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return Color{v, t, p, 1.0f};
        case 1:
            return Color{q, v, p, 1.0f};
        case 2:
            return Color{p, v, t, 1.0f};
        case 3:
            return Color{p, q, v, 1.0f};
        case 4:
            return Color{t, p, v, 1.0f};
        default:
            return Color{v, p, q, 1.0f};
    }
}

}  // namespace engine
