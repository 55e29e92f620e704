/*
 * Turns the camera by adding the frame's look input to its current local angles, in LateUpdate.
 * Init must have been called with true first, or the camera stays as it is. Without an input
 * controller both inputs read 0.
 */
#include "game/guided/cutscene/CameraFreeLook.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"

namespace Torvane::UI::Cutscene {

namespace {

const InputSystem::InputControllerModel* Snapshot() {
    const auto* input = InputSystem::InputController::Instance();
    return input ? &input->Input() : nullptr;
}

}  // namespace

void CameraFreeLook::Init(bool canHandle) {
    isActive = canHandle;
    m_CameraTargetRot = transform().localRotation();
    SetSensitivity(SettingsGameManager::HasInstance() ? SettingsGameManager::Instance()->model().Sensetivity
                                                      : 1.0f);
}

void CameraFreeLook::SetSensitivity(float value) {
    XSensitivity = value;
    YSensitivity = value;
}

float CameraFreeLook::XInputRotation() const {
    const auto* input = Snapshot();
    return input ? input->mouseX * XSensitivity : 0.0f;
}

float CameraFreeLook::YInputRotation() const {
    const auto* input = Snapshot();
    return input ? input->mouseY * YSensitivity : 0.0f;
}

void CameraFreeLook::LateUpdate() {
    if (!isActive) return;
    const engine::Vector3 euler = transform().localEulerAngles();
    float pitch = euler.x - YInputRotation();
    // Brings the angle into a signed range before clamping; otherwise a slight tilt stored as 350
    // would clamp to 90. With the default limits, 275 less an input of 10 gives 265, then -95,
    // clamped to -90 and stored as 270.
    if (pitch > 180.0f) pitch -= 360.0f;
    pitch = std::clamp(pitch, MinimumX, MaximumX);
    if (pitch < 0.0f) pitch += 360.0f;
    // The yaw is clamped as it stands, without bringing it into (-180, 180] first.
    const float yaw = std::clamp(euler.y + XInputRotation(), MinimumY, MaximumY);
    transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace Torvane::UI::Cutscene
