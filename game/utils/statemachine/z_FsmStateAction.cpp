/*
 * Turns a bound operation and its markers into an action with a schedule.
 */
#include "game/utils/statemachine/z_FsmStateAction.hpp"

z_FsmStateAction z_FsmStateAction::Create(const FsmBoundMethod& method) {
    z_FsmStateAction created;
    created.isCoroutine = static_cast<bool>(method.coroutine);
    // Just one of the two functions is filled, so Invoke may be called only when isCoroutine is
    // false.
    if (created.isCoroutine)
        created.coroutine = method.coroutine;
    else
        created.action = method.action;
    // nextCallTime stays 0, so the first call is not put off by the delay.
    if (method.markers.executeEverySeconds) {
        created.hasDelay = true;
        created.delay = *method.markers.executeEverySeconds;
    }
    // The marker is negated: without it, an update waits for the enter routine to end.
    created.invokeUpdateAfterOnEnter = !method.markers.doNotWaitOnEnterFinished;
    return created;
}
