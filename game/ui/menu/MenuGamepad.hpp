#pragma once

#include <cstdint>

#include "engine/input/InputPlayer.hpp"
#include "game/ui/WindowPopup.hpp"

// The action ids the menu windows read from a gamepad.
namespace MenuGamepad {

inline constexpr int32_t kClose = 36;
inline constexpr int32_t kNextSlot = 39;
inline constexpr int32_t kPrevSlot = 40;
inline constexpr int32_t kNewGame = 41;  // also play in the new-game options
inline constexpr int32_t kContinue = 42;
inline constexpr int32_t kCopyGameId = 90;
inline constexpr int32_t kInvite = 91;

// The input player while the window may take gamepad input and the gamepad is the active input;
// otherwise none.
engine::InputPlayer* PlayerFor(const WindowPopup& window);
// Whether the gamepad is the active input.
bool IsGamepadInput();

}  // namespace MenuGamepad
