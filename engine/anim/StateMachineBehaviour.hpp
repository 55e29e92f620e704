#pragma once

#include <cstdint>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of a controller; each animator has its own instances. Across a
// transition the destination's enter runs when the transition starts and the source's exit when
// it ends; update runs every animator step while the state plays (both states during a transition).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int32_t /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int32_t /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int32_t /*layerIndex*/) {}
};

}  // namespace engine
