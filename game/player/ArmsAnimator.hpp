#pragma once

#include <cstdint>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

// The player's arms animation driver: the held item's pose and the flags the actions read.
class ArmsAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;  // the first-person arms

    bool EatAnimNow = false;
    bool canTake = false;
    bool canUse = false;
    bool BlockChangeActiveItem = false;
    bool isSwimming = false;
    bool isJumping = false;

    void ResetParams() {
        EatAnimNow = false;
        canTake = true;
        canUse = true;
        BlockChangeActiveItem = false;
    }

    // The item pose the arms take; 0 is empty hands.
    int32_t AnimItemType() const { return animItemType_; }
    void SetAnimItemType(int32_t type) {
        animItemType_ = type;
        if (animator) animator->SetInteger("ItemType", type);
    }
    void SetSwimming(bool swimming) { isSwimming = swimming; }
    void SetJumping(bool jumping) { isJumping = jumping; }
    // The movement parameters back at rest.
    void ResetMoveParams() {
        if (!animator) return;
        animator->SetFloat("MoveDirX", 0.0f);
        animator->SetFloat("MoveDirY", 0.0f);
    }
    void SetBlocked(bool blocked) {
        if (animator) animator->SetBool("Blocked", blocked);
    }

    // Dead pose, set every frame by the local player's statistics.
    void SetDead(bool dead) {
        if (animator) animator->SetBool("Dead", dead);
    }

    // Eating: a food view starts the animation with its own item type; the animation's events call
    // EatBegin and EatEnd, which the views of this player follow (with the type eaten).
    engine::Event<> eatBegan;
    engine::Event<int32_t> eatEnded;
    void EatAnim(int32_t type) {
        SetAnimItemType(type);
        if (animator) animator->SetTrigger("Eat");
    }
    void EatBegin() { eatBegan.Raise(); }
    void EatEnd(int32_t type) {
        EatAnimNow = false;
        eatEnded.Raise(type);
    }

private:
    int32_t animItemType_ = 0;
};
