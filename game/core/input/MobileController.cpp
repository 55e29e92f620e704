#include "game/core/input/MobileController.hpp"

#include <array>

#include "engine/input/VirtualInput.hpp"

namespace Torvane::InputSystem {

void MobileController::ReadInput(InputControllerModel& input) {
    const engine::VirtualInput& buttons = engine::VirtualInput::Current();
    input.cancelActionUp = buttons.GetButtonUp("CancelAction");
    input.cancelActionDown = buttons.GetButtonDown("CancelAction");
    input.escapeUp = buttons.GetButtonUp("Cancel");
    input.inventoryMenuUp = buttons.GetButtonUp("InventoryMenu");
    input.craftMenuUp = buttons.GetButtonUp("Craft");
    input.buildMenuUp = buttons.GetButtonUp("Building");
    input.textChat = buttons.GetButtonDown("TextChat");
}

void MobileController::ResetControll() {
    static constexpr std::array<const char*, 17> kHeldButtons{
        "Action",       "CancelAction",  "Cancel", "InventoryMenu", "Craft",  "Building",
        "RotateLeft",   "RotateRight",   "Jump",   "Eat",           "Chop",   "Hook",
        "StartFishing", "FinishFishing", "Shoot",  "Reload",        "FlyMode"};
    engine::VirtualInput& buttons = engine::VirtualInput::Current();
    for (const char* name : kHeldButtons) buttons.ResetButton(name);
}

}  // namespace Torvane::InputSystem
