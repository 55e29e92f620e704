/*
 * Turns a pitch rotation by look input and limits it by angle.
 */
#include "game/player/camera/LookSettings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.hpp"

engine::Quaternion LookSettings::TurnedPitch(const engine::Quaternion& target, float lookY) const {
    const float pitch = lookY * YSensitivity;
    // A negative x angle looks up: input 3 at sensitivity 2 turns by -6 degrees.
    const engine::Quaternion turned = target * engine::Euler(verticalInvert ? pitch : -pitch, 0.0f, 0.0f);
    return clampVerticalRotation ? ClampRotationAroundXAxis(turned) : turned;
}

engine::Quaternion LookSettings::ClampRotationAroundXAxis(engine::Quaternion rotation) const {
    rotation.x /= rotation.w;
    rotation.y /= rotation.w;
    rotation.z /= rotation.w;
    rotation.w = 1.0f;
    // After the division x is the tangent of half the pitch. For 120 degrees x is about 1.73, atan
    // gives 60, doubled 120, clamped to 90, and x becomes tan 45, which is 1.
    const float angleX = std::clamp(2.0f * engine::kRad2Deg * std::atan(rotation.x), MinimumX, MaximumX);
    rotation.x = std::tan(0.5f * engine::kDeg2Rad * angleX);
    return glm::normalize(rotation);
}
