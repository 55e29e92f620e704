/*
 * Turns a screen size into a scale factor and keeps the settings for it within usable ranges, so
 * that FactorFor can divide by the reference resolution unchecked.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine::ui {

void CanvasScaler::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(factor > 0.0f)) {
        LogError("A canvas scaler's scale factor must be above 0", this);
        return;
    }
    scaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        LogError("A canvas scaler's reference resolution must be above 0 on both axes", this);
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::FactorFor(const Vector2& screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // A screen without area would put zero or less into the logarithms below.
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // Blending logarithms balances doubling against halving: with a reference of 800x600, a
    // 1600x300 screen at match 0.5 gives 1 and -1, so the factor is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine::ui
