#pragma once

#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "game/player/anim/DovoStateBehaviour.hpp"

namespace Torvane::Animations {

// The state that takes a tool into the hand shows it as it begins.
class ShowItemStateBehavior : public DovoStateBehaviour {
public:
    explicit ShowItemStateBehavior(ItemType type = ItemType::None) : showType(type) {}

    ItemType showType;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        if (Player* owner = GetPlayerOwner(animator); owner && owner->armsAnimator)
            owner->armsAnimator->ShowItem(showType, animator);
    }
};

}  // namespace Torvane::Animations
