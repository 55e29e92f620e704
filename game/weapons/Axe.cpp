/*
 * Switches the axe on and off around the base class's active flag, so a second deactivation in a
 * row changes nothing. The input reset defined here also serves the bait and the bow when they are
 * activated.
 */
#include "game/weapons/Axe.hpp"

#include "game/core/input/InputController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Weapons {

void ResetLocalInput(PlayerBaseWeapon& tool) {
    if (!tool.IsLocalOwner()) return;
    if (auto* input = InputSystem::InputController::Instance()) input->ResetControll();
}

void Axe::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    ResetLocalInput(*this);
    ActiveObject();
}

void Axe::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    if (!wasActivate) return;
    wasActivate = false;
    DeactiveObject();
    if (::Player* owner = PlayerOwner(); owner && owner->Inventory && owner->Inventory->activeSlot)
        owner->Inventory->activeSlot->SetButtons();
}

}  // namespace Torvane::Weapons
