#pragma once

#include <cstdint>
#include <string>

#include "game/core/GameState.hpp"

namespace engine {
class InputPlayer;
}

// The few services of the game the customization screen's parts share.
namespace customization_screen {

// Input comes from a gamepad.
bool IsGamepadInput();
// The input player while input comes from a gamepad; null otherwise.
const engine::InputPlayer* GamepadPlayer();
// The interface click, when the sound service exists.
void PlayUiClick();
void PlaySound(const std::string& eventPath);
// The game state through its plain setter: the gamepad's maps change, no window opens.
void SetGameState(Torvane::GameState state);
Torvane::GameState CurrentGameState();
std::string Localized(const std::string& key);
// The current Unix time in seconds.
int64_t NowUnixSeconds();

}  // namespace customization_screen

namespace customization_screen {

// An input controller exists and input does not come from a gamepad.
bool IsPointerInput();

}  // namespace customization_screen
