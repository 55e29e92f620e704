#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/StateMachineBehaviour.hpp"

// On entering its animation state, sets a float parameter of the animator to a random value in
// [min, max].
class z_RandomFloatParam : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layerIndex) override;
    // Takes the animator's id of `paramName`, as editing the name does.
    void OnParamChanged();

    std::string paramName;
    float min = 0.0f;
    float max = 1.0f;
    int32_t paramHash = 0;
};
