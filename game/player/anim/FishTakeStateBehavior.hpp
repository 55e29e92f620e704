/*
 * Ties the fish gesture of the owner's arms animator to the lifetime of one animation state.
 */
#pragma once

#include "game/player/Player.hpp"
#include "game/player/anim/DovoStateBehaviour.hpp"

namespace Torvane::Animations {

// The caught fish is held up while the state plays.
class FishTakeStateBehavior : public DovoStateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        if (Player* owner = GetPlayerOwner(animator); owner && owner->armsAnimator)
            owner->armsAnimator->StartTakeFishAnim();
    }
    // Looks the owner up again instead of relying on entry; without a player or an arms animator
    // nothing is ended.
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        if (Player* owner = GetPlayerOwner(animator); owner && owner->armsAnimator)
            owner->armsAnimator->EndTakeFishAnim();
    }
};

}  // namespace Torvane::Animations
