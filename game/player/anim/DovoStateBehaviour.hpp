#pragma once

#include "engine/anim/StateMachineBehaviour.hpp"
#include "engine/core/Object.hpp"
#include "game/player/anim/PlayerOwnerLookup.hpp"

namespace Torvane::Animations {

// A state behaviour that acts on the player owning its animator.
class DovoStateBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Ref<Player> playerOwner;

protected:
    Player* GetPlayerOwner(const engine::Animator& animator) {
        return Animations::GetPlayerOwner(playerOwner, animator);
    }
};

}  // namespace Torvane::Animations
