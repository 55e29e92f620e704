/*
 * Polls the input controller every frame and toggles the controls object on a mismatch; without a
 * controller, touch is assumed.
 */
#include "game/core/input/touch/TouchControlsSwitch.hpp"

#include "game/core/input/InputController.hpp"

namespace Torvane::UI {

void TouchControlsSwitch::Update() {
    const InputSystem::InputController* hub = InputSystem::InputController::Instance();
    const bool touch = !hub || hub->DeviceInUse() == InputSystem::InputDevice::Touch;
    if (controls && controls->activeSelf() != touch) controls->SetActive(touch);
}

}  // namespace Torvane::UI
