/*
 * Adds the owner's camera pitch, negated and clamped, to this bone's local rotation in the late
 * update.
 */
#include "game/player/body/ThirdPersonBoneSpineRotator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.hpp"
#include "game/player/Player.hpp"

void ThirdPersonBoneSpineRotator::LateUpdate() {
    if (!playerOwner || !playerOwner->cameraControll || !playerOwner->cameraControll->rotateX) return;
    float pitch = std::fmod(playerOwner->cameraControll->rotateX->localEulerAngles().x, 360.0f);
    // An angle of 350 becomes -10 and bends by 10; 300 becomes -60, and its bend of 60 is cut to
    // the default limit of 45.
    if (pitch > 180.0f) pitch -= 360.0f;
    if (pitch < -180.0f) pitch += 360.0f;
    const float bend = std::clamp(-pitch, -AngleLimit, AngleLimit);
    transform().SetLocalRotation(transform().localRotation() * engine::Euler(0.0f, 0.0f, bend));
}
