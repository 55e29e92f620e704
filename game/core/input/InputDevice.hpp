#pragma once

#include <optional>

namespace Torvane::InputSystem {

// The kind of device the player uses: the one that acted last.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };

// The device that acted in the frame that runs, if any: a key, a mouse button or mouse motion; a
// gamepad button or a stick pushed over half way; a finger that landed (not the mouse standing in
// for one).
std::optional<InputDevice> DeviceActingThisFrame();

}  // namespace Torvane::InputSystem
