/*
 * Writes a random float to the animator through `paramHash`, so OnParamChanged must follow a
 * change of `paramName`, or the old id stays in use.
 */
#include "game/utils/spawners/z_RandomFloatParam.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"

void z_RandomFloatParam::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                      int32_t /*layerIndex*/) {
    animator.SetFloat(paramHash, engine::SharedRandom().Range(min, max));
}

void z_RandomFloatParam::OnParamChanged() {
    paramHash = engine::Animator::StringToHash(paramName);
}
