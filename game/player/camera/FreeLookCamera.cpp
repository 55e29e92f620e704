/*
 * Keeps yaw and pitch as separate rotations and joins them for the transform.
 * SaveLocalRotationValues should run before the first look, or the view starts from the stored
 * rotations instead of the transform's own.
 */
#include "game/player/camera/FreeLookCamera.hpp"

void FreeLookCamera::SaveLocalRotationValues() {
    if (!rotateTransform) return;
    const engine::Vector3 angles = rotateTransform->localEulerAngles();
    horizontalRotation = engine::Euler(0.0f, angles.y, 0.0f);
    verticalRotation = engine::Euler(angles.x, 0.0f, 0.0f);
}

void FreeLookCamera::LookRotation(float lookX, float lookY, float deltaTime) {
    horizontalRotation = horizontalRotation * engine::Euler(0.0f, lookX * XSensitivity, 0.0f);
    verticalRotation = TurnedPitch(verticalRotation, lookY);
    if (!rotateTransform) return;
    // Yaw on the left turns about the vertical axis whatever the pitch, which keeps the horizon
    // level.
    const engine::Quaternion target = horizontalRotation * verticalRotation;
    rotateTransform->SetLocalRotation(
        smooth ? engine::Slerp(rotateTransform->localRotation(), target, smoothTime * deltaTime) : target);
}
