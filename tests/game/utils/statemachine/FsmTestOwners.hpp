#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/utils/statemachine/z_Fsm.hpp"

namespace fsm_test {

#define FSM_TEST_PHASES(X) X(A, 0) X(B, 1) X(C, 2)
DRIFTWOOD_ENUM(Phase, int32_t, FSM_TEST_PHASES)

// Records every action it runs; a hook by action name runs after the record.
class Recording : public engine::Behaviour {
public:
    std::vector<std::string> journal;
    std::map<std::string, std::function<void()>> hooks;
    std::optional<z_Fsm<Phase>> fsm;

protected:
    void Record(const std::string& name) {
        journal.push_back(name);
        if (const auto hook = hooks.find(name); hook != hooks.end()) hook->second();
    }
};

#define FSM_TEST_ACTION(name) \
    void name() {             \
        Record(#name);        \
    }

// Plain enter, exit and update actions on A and B (two update actions on A); C has none.
class PlainOwner : public Recording {
public:
    static const FsmMethods<PlainOwner>& FsmActions();

    FSM_TEST_ACTION(OnAEnter)
    FSM_TEST_ACTION(OnAExit)
    FSM_TEST_ACTION(OnAUpdate)
    FSM_TEST_ACTION(OnAUpdateSecond)
    FSM_TEST_ACTION(OnAFixedUpdate)
    FSM_TEST_ACTION(OnALateUpdate)
    FSM_TEST_ACTION(OnBEnter)
    FSM_TEST_ACTION(OnBExit)
    FSM_TEST_ACTION(OnBUpdate)
};

// B enters through a routine that waits one second; its update actions are one unmarked, one
// marked DoNotWaitOnEnterFinished; A's update runs at most once a second.
class RoutineOwner : public Recording {
public:
    static const FsmMethods<RoutineOwner>& FsmActions();

    FSM_TEST_ACTION(OnAEnter)
    FSM_TEST_ACTION(OnAExit)
    FSM_TEST_ACTION(OnAUpdate)
    FSM_TEST_ACTION(OnBUpdate)
    FSM_TEST_ACTION(OnBUpdateEarly)
    FSM_TEST_ACTION(OnBFixedUpdate)
    FSM_TEST_ACTION(OnBLateUpdate)
    FSM_TEST_ACTION(OnBExit)
    engine::Routine OnBEnter() {
        Record("OnBEnter start");
        co_await engine::WaitForSeconds(1.0f);
        Record("OnBEnter end");
    }
};

}  // namespace fsm_test
