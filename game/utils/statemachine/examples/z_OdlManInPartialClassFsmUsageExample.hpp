#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "game/utils/statemachine/examples/OldManExample.hpp"

// Example: the same machine as z_OdlManInClassFsmUsageExample, with the operations of each state
// defined in a file of their own (z_OdlManInPartialClassFsmUsageExample.<State>.cpp), each of
// which also lists them in the class's table.
class z_OdlManInPartialClassFsmUsageExample : public engine::Behaviour {
public:
    using State = old_man_example::State;
    using Self = z_OdlManInPartialClassFsmUsageExample;

    static const FsmMethods<Self>& FsmActions();

    std::optional<z_Fsm<State>> fsm;

protected:
    void Awake() override { fsm.emplace(*this, State::Idle); }

private:
    static void AddIdleActions(FsmMethods<Self>& table);
    static void AddWalkActions(FsmMethods<Self>& table);
    static void AddRunActions(FsmMethods<Self>& table);

    void OnIdleEnter();
    void OnIdleUpdate();
    void OnIdleExit();
    void OnWalkEnter();
    void OnWalkUpdate();
    void OnWalkExit();
    engine::Routine OnRunEnter();
    void OnRunUpdate();
};
