#pragma once

#include "engine/anim/StateMachineBehaviour.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "game/player/anim/PlayerOwnerLookup.hpp"

namespace Torvane::Animations {

// The state that puts a tool away hides it as it ends; the compass starts its own put-away gesture.
class HideItemStateBehavior : public engine::StateMachineBehaviour {
public:
    explicit HideItemStateBehavior(Torvane::ItemType type = Torvane::ItemType::None) : ItemType(type) {}

    Torvane::ItemType ItemType;
    engine::Ref<Player> playerOwner;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        if (ItemType != Torvane::ItemType::Compas) return;
        if (Player* owner = GetPlayerOwner(playerOwner, animator); owner && owner->compas)
            owner->compas->OnPreDeactivate();
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        if (Player* owner = GetPlayerOwner(playerOwner, animator); owner && owner->armsAnimator)
            owner->armsAnimator->HideItem(ItemType, animator);
    }
};

}  // namespace Torvane::Animations
