/*
 * Moves two target rotations by the look input and brings the body and view transforms to them, at
 * once or eased. Each look first adopts turns made by other code, then moves the targets, writes
 * the transforms and remembers what it wrote. That memory is how the next look tells its own
 * result from an outside turn.
 */
#include "game/player/MouseLook.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"

namespace {

// The signed difference from one yaw to another, -180 to 180.
float DeltaYaw(float from, float to) {
    // fmod leaves a value between -360 and 360, and one correction brings it into range. From 350
    // to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value. The tolerance
    // absorbs rounding.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace

void MouseLook::Init(engine::Transform* yaw, engine::Transform* pitch) {
    rotateY = yaw;
    rotateX = pitch;
}

void MouseLook::SaveLocalRotationValues() {
    if (!rotateY || !rotateX) return;
    m_CharacterTargetRot = rotateY->localRotation();
    m_CameraTargetRot = rotateX->localRotation();
}

void MouseLook::AdoptOutsideTurns() {
    if (!rotateY || !rotateX) return;
    if (!applied_) {
        SaveLocalRotationValues();
        return;
    }
    // The comparison is with the rotation last written, not with the target. An eased transform
    // lags behind its target, and taking that lag for an outside turn would throw away the rest of
    // the movement.
    if (!SameRotation(rotateY->localRotation(), appliedYaw_)) m_CharacterTargetRot = rotateY->localRotation();
    if (!SameRotation(rotateX->localRotation(), appliedPitch_)) m_CameraTargetRot = rotateX->localRotation();
}

void MouseLook::RememberApplied() {
    applied_ = true;
    appliedYaw_ = rotateY->localRotation();
    appliedPitch_ = rotateX->localRotation();
}

void MouseLook::LookRotation(float lookX, float lookY, float deltaTime) {
    AdoptOutsideTurns();
    m_CharacterTargetRot = m_CharacterTargetRot * engine::Euler(0.0f, lookX * XSensitivity, 0.0f);
    m_CameraTargetRot = TurnedPitch(m_CameraTargetRot, lookY);
    if (!rotateY || !rotateX) return;
    if (smooth) {
        // The product is the share of the remaining way covered in this step: a smoothTime of 5
        // and a frame of 0.02 s give a tenth.
        rotateY->SetLocalRotation(
            engine::Slerp(rotateY->localRotation(), m_CharacterTargetRot, smoothTime * deltaTime));
        rotateX->SetLocalRotation(
            engine::Slerp(rotateX->localRotation(), m_CameraTargetRot, smoothTime * deltaTime));
    } else {
        rotateY->SetLocalRotation(m_CharacterTargetRot);
        rotateX->SetLocalRotation(m_CameraTargetRot);
    }
    RememberApplied();
}

void MouseLook::LookRotationSit(const engine::Transform* viewPoint, float lookX, float lookY,
                                float deltaTime) {
    AdoptOutsideTurns();
    const float seatYaw = viewPoint ? viewPoint->eulerAngles().y : 0.0f;
    const float towardSeat = DeltaYaw(engine::EulerAngles(m_CharacterTargetRot).y, seatYaw);
    // Past the limit the input is ignored and the yaw steps back by one degree. With the seat at
    // 0, the limit at 90 and the target at 100, towardSeat is -100, so the turn is -1 and the
    // target becomes 99.
    const float turn =
        std::abs(towardSeat) > AngleRotateSit ? (towardSeat > 0.0f ? 1.0f : -1.0f) : lookX * XSensitivity;
    m_CharacterTargetRot = m_CharacterTargetRot * engine::Euler(0.0f, turn, 0.0f);
    m_CameraTargetRot = TurnedPitch(m_CameraTargetRot, lookY);
    if (!rotateY || !rotateX) return;
    rotateY->SetLocalRotation(
        engine::Slerp(rotateY->localRotation(), m_CharacterTargetRot, 10.0f * deltaTime));
    rotateX->SetLocalRotation(engine::Slerp(rotateX->localRotation(), m_CameraTargetRot, 10.0f * deltaTime));
    const engine::Vector3 view = rotateX->eulerAngles();
    // Gives the view the body's local yaw as its world yaw and keeps its other two angles.
    // RememberApplied has to follow, or the next look would take this write for an outside turn.
    rotateX->SetEulerAngles({view.x, rotateY->localEulerAngles().y, view.z});
    RememberApplied();
}
