#pragma once

#include "engine/anim/StateMachineBehaviour.hpp"

// Posts every entry into and exit from its animation states to the debug-variables panel; without
// a panel it posts nothing.
class z_AnimatorStateToDebugVars : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layerIndex) override;
};
