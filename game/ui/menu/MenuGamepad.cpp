/*
 * Gates gamepad input for the menu windows; a missing InputController counts as no gamepad, so
 * PlayerFor can use the instance directly after IsGamepadInput succeeds.
 */
#include "game/ui/menu/MenuGamepad.hpp"

#include "game/core/input/InputController.hpp"

namespace MenuGamepad {

using Torvane::InputSystem::InputController;

bool IsGamepadInput() {
    const InputController* input = InputController::Instance();
    return input && input->IsGamepadInput();
}

engine::InputPlayer* PlayerFor(const WindowPopup& window) {
    if (!window.CanControlGamepad() || !IsGamepadInput()) return nullptr;
    return InputController::Instance()->Player();
}

}  // namespace MenuGamepad
