#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.hpp"

namespace engine {

// The input source of tests and headless runs: each call changes the current app's devices as a
// window would, so the change shows from the next frame on.
class ScriptedInput {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void Type(std::string_view utf8);

    static void MoveMouse(const Vector2& position);
    static void PressMouse(int button = 0);
    static void ReleaseMouse(int button = 0);
    static void Scroll(const Vector2& amount);

    static int32_t ConnectGamepad(std::string name, std::string hardwareTypeGuid);
    static void DisconnectGamepad(int32_t id);
    static void SetGamepadButton(int32_t id, GamepadButton button, bool pressed);
    static void SetGamepadAxis(int32_t id, GamepadAxis axis, float value);

    static void BeginTouch(int32_t fingerId, const Vector2& position);
    static void MoveTouch(int32_t fingerId, const Vector2& position);
    static void EndTouch(int32_t fingerId);
};

}  // namespace engine
