/*
 * Looks up the object's animator on each call and writes the configured boolean, doing nothing
 * without one.
 */
#include "game/world/scene/SetBoolAnimatorOnStart.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"

void SetBoolAnimatorOnStart::Apply() {
    animator = GetComponent<engine::Animator>();
    if (animator) animator->SetBool(key, value);
}
