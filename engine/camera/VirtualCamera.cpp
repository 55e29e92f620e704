/*
 * Turns input axes, a follow target and extension corrections into a camera pose. Each update
 * moves the aim's angles, places the camera behind its target, lets the extensions adjust state_
 * after each stage and writes the result to the transform. CameraBrain drives the update and reads
 * state_ afterwards.
 */
#include "engine/camera/VirtualCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBrain.hpp"
#include "engine/core/Find.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

// Enable order of virtual cameras in this app, for breaking priority ties.
struct ActivationCounter {
    int64_t last = 0;
};

float SignedAngle(float degrees) {
    // Brings an angle into -180 up to but not including 180: 350 gives 530, then 170, then -10.
    // fmod keeps the sign of its input, so -190 leaves -10 and needs the extra 360 to end at 170.
    const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    return (wrapped < 0.0f ? wrapped + 360.0f : wrapped) - 180.0f;
}

}  // namespace

CameraAxisInput& CameraAxisInput::Current() {
    CameraAxisInput& input = AppStatic<CameraAxisInput>::Get();
    // Only an empty function is filled in, so a replacement set by the game stays.
    if (!input.getAxis) input.getAxis = [](std::string_view name) { return Input::GetAxis(name); };
    return input;
}

void AimAxis::Update(float deltaTime) {
    if (inputAxisName.empty()) return;
    float input = CameraAxisInput::Current().getAxis(inputAxisName);
    if (invertInput) input = -input;
    // InputValueGain leaves out the frame time because its input already counts as an amount
    // moved, not a rate.
    value += speedMode == SpeedMode::MaxSpeed ? input * maxSpeed * deltaTime : input * maxSpeed;
    const float range = maxValue - minValue;
    if (wrap && range > 0.0f) {
        // The second fmod handles values below the minimum: in -180 to 180, -190 has offset -10,
        // which becomes 350 and so 170.
        value = minValue + std::fmod(std::fmod(value - minValue, range) + range, range);
    } else {
        value = std::clamp(value, minValue, maxValue);
    }
}

Transform* VirtualCamera::follow() const {
    return follow_.get();
}

void VirtualCamera::SetFollow(Transform* target) {
    follow_ = target;
}

void VirtualCamera::OnEnable() {
    // Counting starts at 1, so 0 means never enabled. Enabling again takes a new, higher number.
    activationOrder_ = ++AppStatic<ActivationCounter>::Get().last;
}

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    state_.rawPosition = position;
    state_.rawOrientation = rotation;
    state_.positionCorrection = Vector3(0.0f);
    if (auto* aim = GetComponent<VirtualCameraAim>()) {
        const Vector3 angles = EulerAngles(rotation);
        // The vertical axis is clamped, by default to -70 to 70: a pitch given as 350 must be
        // stored as -10, or the next clamp would turn it into 70.
        aim->vertical.value = SignedAngle(angles.x);
        aim->horizontal.value = SignedAngle(angles.y);
    }
}

bool VirtualCamera::IsLive() const {
    for (CameraBrain* brain : FindObjectsOfType<CameraBrain>())
        if (brain->isActiveAndEnabled() && brain->activeVirtualCamera() == this) return true;
    return false;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    const auto extensions = GetComponents<VirtualCameraExtension>();
    const auto runExtensions = [&](CameraStage stage) {
        for (VirtualCameraExtension* e : extensions)
            if (e->isActiveAndEnabled()) e->PostPipelineStage(*this, stage, state_, deltaTime);
    };
    auto* aim = GetComponent<VirtualCameraAim>();
    auto* body = GetComponent<VirtualCameraBody>();
    Quaternion orientation = transform().rotation();
    if (aim && aim->isActiveAndEnabled()) {
        aim->horizontal.Update(deltaTime);
        aim->vertical.Update(deltaTime);
        orientation = Euler(aim->vertical.value, aim->horizontal.value, 0.0f);
    }
    // Extensions add to this correction, so it starts from zero or last frame's offsets would pile
    // up.
    state_.positionCorrection = Vector3(0.0f);
    state_.farClipPlane = farClipPlane_;
    state_.rawPosition = transform().position();
    if (Transform* target = follow()) {
        const float distance = body && body->isActiveAndEnabled() ? body->cameraDistance : 0.0f;
        state_.rawPosition = target->position() - (orientation * vec3::forward) * distance;
    }
    runExtensions(CameraStage::Body);
    // Set after the Body extensions, which therefore still see the previous orientation; a change
    // they make to it is overwritten here.
    state_.rawOrientation = orientation;
    runExtensions(CameraStage::Aim);
    runExtensions(CameraStage::Finalize);
    transform().SetPositionAndRotation(state_.correctedPosition(), state_.rawOrientation);
}

}  // namespace engine
