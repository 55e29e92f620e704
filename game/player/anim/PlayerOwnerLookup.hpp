#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"

class Player;

namespace Torvane::Animations {

// The player an animator belongs to: the kept one; else the player on the animator's object or its
// nearest parent, the arms animator's owner there, or the body model's owner there. The answer is
// kept for later lookups.
Player* GetPlayerOwner(engine::Ref<Player>& kept, const engine::Animator& animator);

}  // namespace Torvane::Animations
