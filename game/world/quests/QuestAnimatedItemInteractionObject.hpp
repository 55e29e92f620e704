#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

// A lever or hatch of a quest scene: the first use plays its "Activate" animation, for good.
class QuestAnimatedItemInteractionObject : public InteractionObject {
public:
    engine::Ref<engine::Animator> animator;
    bool wasActivated = false;

    void Interact(Player& instigator, bool forceAction) override;
};
