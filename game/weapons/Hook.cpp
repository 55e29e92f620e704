#include "game/weapons/Hook.hpp"

#include "game/player/Player.hpp"

void Hook::OnActivate(bool durable) {
    isDurable = durable;
    HeldTool::OnActivate();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != (durable ? 184 : 11))
        owner->armsAnimator->SetAnimItemType(durable ? 184 : 11);
    if (!durable && hookCustomization) hookCustomization->hookCustomization.Activate(currentSkinId);
}

void Hook::SetHookSkin(const CustomizationItem& item, SexPlayerType sex) {
    if (isDurable || !item.canChangeHandView || !hookCustomization) return;
    if (sex != hookCustomization->currentSexPlayerType) return;
    currentSkinId = item.id;
    hookCustomization->hookCustomization.Activate(item.id);
}

void Hook::ChangeStateForce(HookState state) {
    currentState = state;
    if (state == HookState::None) {
        ResetHook();
        gameObject().SetActive(false);
    } else if (state == HookState::Idle) {
        ResetHook();
    }
}
