#pragma once

#include <functional>

#include "engine/tasks/Routine.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"

// One bound action of a state: a plain operation or a routine, with its schedule. The markers
// ExecuteEverySeconds and DoNotWaitOnEnterFinished come from FsmActionMarkers.
struct z_FsmStateAction {
    static z_FsmStateAction Create(const FsmBoundMethod& method);

    void Invoke() const { action(); }

    std::function<void()> action;
    std::function<engine::Routine()> coroutine;
    float delay = 0.0f;
    bool hasDelay = false;
    bool isCoroutine = false;
    float nextCallTime = 0.0f;
    bool invokeUpdateAfterOnEnter = false;
};
