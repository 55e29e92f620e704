#pragma once

#include "engine/math/Quaternion.hpp"

// The look settings and pitch rule the first-person and free-look views share; sensitivities are
// degrees per unit of look input.
struct LookSettings {
    float XSensitivity = 2.0f;
    float YSensitivity = 2.0f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    bool verticalInvert = false;

    // The pitch target turned by the look-y input, upward for positive input unless inverted, and
    // clamped to MinimumX..MaximumX when asked.
    engine::Quaternion TurnedPitch(const engine::Quaternion& target, float lookY) const;
    engine::Quaternion ClampRotationAroundXAxis(engine::Quaternion rotation) const;
};
