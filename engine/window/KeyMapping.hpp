#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input/Gamepad.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine::window {

// The engine's key for an SDL key symbol; None for keys the engine does not name.
KeyCode KeyFromSdl(SDL_Keycode key);
// The mouse button number (0 left, 1 right, 2 middle, 3 and 4 the side buttons) of an SDL button.
std::optional<int> MouseButtonFromSdl(Uint8 button);
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button);
std::optional<GamepadAxis> GamepadAxisFromSdl(Uint8 axis);

}  // namespace engine::window
