#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "game/utils/statemachine/examples/OldManExample.hpp"
#include "game/utils/statemachine/z_BaseFsmState.hpp"

// Example: a machine whose states are objects of their own; these states do nothing.
class z_OldManIdleState : public z_BaseFsmState<old_man_example::State> {};
class z_OldManWalkState : public z_BaseFsmState<old_man_example::State> {};
class z_OdlManRunState : public z_BaseFsmState<old_man_example::State> {};

class z_OldManOutOfClassFsmUsageExample : public engine::Behaviour {
public:
    using State = old_man_example::State;

    std::optional<z_Fsm<State>> fsm;

protected:
    void Awake() override;
};
