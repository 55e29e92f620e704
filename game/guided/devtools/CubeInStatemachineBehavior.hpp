#pragma once

#include <cstdint>

#include "engine/anim/StateMachineBehaviour.hpp"

// Logs its state's moments: "Awake" when made, the length and time on enter, the time on exit.
class CubeInStatemachineBehavior : public engine::StateMachineBehaviour {
public:
    CubeInStatemachineBehavior();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layerIndex) override;
};
