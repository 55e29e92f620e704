/*
 * Measures the band's widest point by magnitude, so negative settings count too.
 */
#include "engine/effects/StrokeRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float StrokeRenderer::MaxWidth() const {
    return std::max(std::abs(startWidth_), std::abs(endWidth_)) * std::abs(widthMultiplier_);
}

}  // namespace engine
