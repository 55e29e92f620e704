#pragma once

#include "engine/anim/StateMachineBehaviour.hpp"

// Ends the climb-onto-raft animation: the swim flags go and the player stands.
class ClimbDovoEndStateBehavior : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layerIndex) override;
};
