/*
 * Feeds made-up input into the current app's InputDevices through the same keyboard, mouse,
 * gamepad and touch objects that are read back for a frame. Nothing is stored here: each call
 * looks the devices up again and, apart from connecting and disconnecting gamepads, stamps the
 * change with Input::frame().
 */
#include "engine/input/ScriptedInput.hpp"

#include <algorithm>

namespace engine {
namespace {

InputDevices& Devices() {
    return InputDevices::Current();
}

}  // namespace

void ScriptedInput::PressKey(KeyCode key) {
    // The keyboard ignores mouse keys, so they are sent to the mouse instead: Mouse1 becomes
    // button 1. ReleaseKey must split the same way, or a button pressed here would stay held.
    if (IsMouseKey(key)) return PressMouse(MouseButtonOf(key));
    Devices().keyboard.SetKey(key, true, Input::frame());
}

void ScriptedInput::ReleaseKey(KeyCode key) {
    if (IsMouseKey(key)) return ReleaseMouse(MouseButtonOf(key));
    Devices().keyboard.SetKey(key, false, Input::frame());
}

void ScriptedInput::Type(std::string_view utf8) {
    Devices().keyboard.AddTyped(utf8, Input::frame());
}

void ScriptedInput::MoveMouse(const Vector2& position) {
    Devices().mouse.MoveTo(position, Input::frame());
}

void ScriptedInput::PressMouse(int button) {
    Devices().mouse.SetButton(button, true, Input::frame());
}

void ScriptedInput::ReleaseMouse(int button) {
    Devices().mouse.SetButton(button, false, Input::frame());
}

void ScriptedInput::Scroll(const Vector2& amount) {
    Devices().mouse.AddScroll(amount, Input::frame());
}

int32_t ScriptedInput::ConnectGamepad(std::string name, std::string hardwareTypeGuid) {
    return Devices().gamepads.Connect(std::move(name), std::move(hardwareTypeGuid));
}

void ScriptedInput::DisconnectGamepad(int32_t id) {
    Devices().gamepads.Disconnect(id);
}

void ScriptedInput::SetGamepadButton(int32_t id, GamepadButton button, bool pressed) {
    // An id that Find does not know is ignored, so a script may go on setting a pad that is gone.
    if (Gamepad* pad = Devices().gamepads.Find(id)) pad->button(button).Set(pressed, Input::frame());
}

void ScriptedInput::SetGamepadAxis(int32_t id, GamepadAxis axis, float value) {
    // Values outside the stick range are cut to it, so 1.5 is stored as 1.
    if (Gamepad* pad = Devices().gamepads.Find(id))
        pad->axis(axis).Set(std::clamp(value, -1.0f, 1.0f), Input::frame());
}

void ScriptedInput::BeginTouch(int32_t fingerId, const Vector2& position) {
    Devices().touches.Begin(fingerId, position, Input::frame());
}

void ScriptedInput::MoveTouch(int32_t fingerId, const Vector2& position) {
    Devices().touches.Move(fingerId, position, Input::frame());
}

void ScriptedInput::EndTouch(int32_t fingerId) {
    Devices().touches.End(fingerId, Input::frame());
}

}  // namespace engine
