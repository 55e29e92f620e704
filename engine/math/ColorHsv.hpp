#pragma once

#include "engine/math/Color.hpp"

namespace engine {

// Hue, saturation and value, each in [0, 1] (hue 0 and 1 are both red).
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;

    bool operator==(const Hsv&) const = default;
};

// The colour's hue, saturation and value; alpha is dropped. A grey has hue and saturation 0.
Hsv RgbToHsv(const Color& color);
// The opaque colour of these values; hue wraps around, saturation and value are clamped to [0, 1].
Color HsvToRgb(float h, float s, float v);
inline Color HsvToRgb(const Hsv& hsv) {
    return HsvToRgb(hsv.h, hsv.s, hsv.v);
}

}  // namespace engine
