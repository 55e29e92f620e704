#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets its canvas's scale factor every canvas update: a constant factor, or one that scales the
// reference resolution to the screen, matching the width (0), the height (1) or a blend in between.
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    // Values not above 0 are refused.
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Sizes not above 0 on both axes are refused.
    void SetReferenceResolution(const Vector2& resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of this size.
    float FactorFor(const Vector2& screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
};

}  // namespace engine::ui
