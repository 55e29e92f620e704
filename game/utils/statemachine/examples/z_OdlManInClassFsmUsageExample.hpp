#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "game/utils/statemachine/examples/OldManExample.hpp"

// Example: a machine whose actions are operations of its owner, named "On" + state + "Enter",
// "Update" or "Exit", all declared here.
class z_OdlManInClassFsmUsageExample : public engine::Behaviour {
public:
    using State = old_man_example::State;

    static const FsmMethods<z_OdlManInClassFsmUsageExample>& FsmActions();

    std::optional<z_Fsm<State>> fsm;

protected:
    void Awake() override { fsm.emplace(*this, State::Idle); }

private:
    void OnIdleEnter() { old_man_example::IdleEnter(); }
    void OnIdleUpdate() { old_man_example::IdleUpdate(*fsm); }
    void OnIdleExit() { old_man_example::IdleExit(); }
    void OnWalkEnter() { old_man_example::WalkEnter(*fsm); }
    void OnWalkUpdate() { old_man_example::WalkUpdate(*fsm); }
    void OnWalkExit() { old_man_example::WalkExit(*fsm); }
    engine::Routine OnRunEnter() { return old_man_example::RunEnter(*fsm); }
    void OnRunUpdate() { old_man_example::RunUpdate(*fsm); }
};
