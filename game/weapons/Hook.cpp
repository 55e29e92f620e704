#include "game/weapons/Hook.hpp"

#include "game/player/Player.hpp"

void Hook::OnActivate(bool durable) {
    isDurable = durable;
    HeldTool::OnActivate();
    if (owner && owner->armsAnimator && owner->armsAnimator->AnimItemType() != (durable ? 184 : 11))
        owner->armsAnimator->SetAnimItemType(durable ? 184 : 11);
}
