/*
 * Builds a machine from one state object per state instead of from operations of the owner.
 */
#include "game/utils/statemachine/examples/z_OldManOutOfClassFsmUsageExample.hpp"

#include <memory>

void z_OldManOutOfClassFsmUsageExample::Awake() {
    z_FsmStates<State> states;
    states.Add(State::Idle, std::make_shared<z_OldManIdleState>())
        .Add(State::Walk, std::make_shared<z_OldManWalkState>())
        .Add(State::Run, std::make_shared<z_OdlManRunState>());
    // Only the states added above exist, so the initial one must be among them or the constructor
    // throws.
    fsm.emplace(*this, State::Idle, std::move(states));
}
