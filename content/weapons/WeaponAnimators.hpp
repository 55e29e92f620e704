#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"

namespace content {

// The whip's own animator: at rest, lashing while "Attack" holds, held up while "Blocked" holds.
engine::Animator& AddWhipAnimator(engine::SceneObject& whip, float swingSeconds);

// The crossbow's own animator: at rest empty or loaded by "Crossbow_HasAmmo", reloading while
// "Reload" holds, shooting while "Attack" holds, held up while "Blocked" holds.
engine::Animator& AddCrossbowAnimator(engine::SceneObject& crossbow, float shotSeconds, float reloadSeconds);

}  // namespace content
