/*
 * Polls the engine's per-frame device state in a fixed order, gamepad, then keyboard and mouse,
 * then touch, and answers with the first kind that acted. If a stick is pushed while the mouse
 * moves, the answer is Gamepad.
 */
#include "game/core/input/InputDevice.hpp"

#include <cmath>
#include <cstddef>

#include "engine/input/Input.hpp"

namespace Torvane::InputSystem {
namespace {

// The comparison is strict and uses the absolute value: -0.8 counts, exactly 0.5 does not.
constexpr float kStickThreshold = 0.5f;

bool GamepadActed(const engine::Gamepads& gamepads, int32_t frame) {
    for (const engine::Gamepad* pad : gamepads.Connected()) {
        for (const engine::FrameButton& button : pad->buttons)
            if (button.Down(frame)) return true;
        for (const engine::FrameValue<float>& axis : pad->axes)
            if (std::abs(axis.At(frame)) > kStickThreshold) return true;
    }
    return false;
}

bool FingerLanded(const std::vector<engine::Touch>& touches) {
    // Only the landing counts, so a finger that rests or drags does not take the device back from
    // a key pressed meanwhile.
    for (const engine::Touch& touch : touches)
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

std::optional<InputDevice> DeviceActingThisFrame() {
    const engine::InputDevices& devices = engine::InputDevices::Current();
    const int32_t frame = engine::Input::frame();
    if (GamepadActed(devices.gamepads, frame)) return InputDevice::Gamepad;
    const bool mouseActed =
        devices.mouse.FirstDown(frame).has_value() || devices.mouse.Delta(frame) != engine::Vector2{};
    if (devices.keyboard.FirstDown(frame) || mouseActed) return InputDevice::KeyboardMouse;
    if (FingerLanded(devices.touches.At(frame))) return InputDevice::Touch;
    return std::nullopt;
}

}  // namespace Torvane::InputSystem
