/*
 * Finds one state's actions by name and runs them. Enter and exit may be routines, which run on
 * the machine's runtime, while two flags record whether they have ended. The per-frame calls
 * consult these flags, so updates pause while a routine is under way. Entering or leaving first
 * clears up whatever routine is still unfinished.
 */
#include "game/utils/statemachine/z_FsmStateHandler.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A missing action is allowed and gives an empty result; a repeated name throws, since neither
// match could be preferred.
std::optional<z_FsmStateAction> FindExact(const std::vector<FsmBoundMethod>& methods,
                                          const std::string& name) {
    const FsmBoundMethod* found = nullptr;
    for (const auto& method : methods) {
        if (method.name != name) continue;
        if (found) throw std::logic_error("Ambiguous match for the state machine action " + name);
        found = &method;
    }
    if (!found) return std::nullopt;
    return z_FsmStateAction::Create(*found);
}

// Per-frame actions are run through Invoke, which calls the plain function, and that is empty for
// a routine.
void RequirePlain(const std::optional<z_FsmStateAction>& action, const std::string& name) {
    if (action && action->isCoroutine)
        throw std::logic_error("The state machine action " + name +
                               " must be a plain operation, not a routine");
}

}  // namespace

void FsmStateHandlerBase::BindActions(const std::vector<FsmBoundMethod>& methods, const std::string& prefix) {
    enterAction = FindExact(methods, prefix + "Enter");
    exitAction = FindExact(methods, prefix + "Exit");
    const std::string updatePrefix = prefix + "Update";
    for (const auto& method : methods) {
        // Update actions match by prefix, so with prefix "On" both "OnUpdate" and "OnUpdateAim"
        // are taken, in table order. "OnFixedUpdate" does not start with "OnUpdate" and stays out.
        if (!StartsWith(method.name, updatePrefix)) continue;
        RequirePlain(z_FsmStateAction::Create(method), method.name);
        updateActions.push_back(z_FsmStateAction::Create(method));
    }
    fixedUpdateAction = FindExact(methods, prefix + "FixedUpdate");
    RequirePlain(fixedUpdateAction, prefix + "FixedUpdate");
    lateUpdateAction = FindExact(methods, prefix + "LateUpdate");
    RequirePlain(lateUpdateAction, prefix + "LateUpdate");
}

void FsmStateHandlerBase::StopOldOnEnterAndExitCoroutines() {
    if (isOnEnterFinished && isOnExitFinished) return;
    const bool hasRoutine =
        (enterAction && enterAction->isCoroutine) || (exitAction && exitAction->isCoroutine);
    // The runtime is shared by all states of the machine, so this stops the routines of other
    // states too.
    if (hasRoutine) runtime->StopAllRoutines();
    // A stopped wrapper never reaches its last line, so the flags are set here. Both also start
    // false, and without this a state's updates would stay blocked after its first entry.
    isOnEnterFinished = true;
    isOnExitFinished = true;
}

// The flag is a member of this handler, which must stay at its address while the routine runs;
// handlers are not copyable and live in a map, which does not move them.
engine::Routine FsmStateHandlerBase::ActionCor(engine::Routine routine, bool& finished) {
    finished = false;
    co_await runtime->StartRoutine(std::move(routine));
    finished = true;
}

void FsmStateHandlerBase::Run(const std::optional<z_FsmStateAction>& action, bool& finished) {
    if (action && action->isCoroutine) {
        runtime->StartRoutine(ActionCor(action->coroutine(), finished));
        return;
    }
    // A missing action counts as finished at once.
    if (action) action->Invoke();
    finished = true;
}

void FsmStateHandlerBase::OnEnter() {
    // Must come before Run, or it would stop the routine just started.
    StopOldOnEnterAndExitCoroutines();
    Run(enterAction, isOnEnterFinished);
}

// Leaving cuts off an enter routine that is still running. The machine does not wait for an exit
// routine: it enters the next state straight away.
void FsmStateHandlerBase::OnExit() {
    StopOldOnEnterAndExitCoroutines();
    Run(exitAction, isOnExitFinished);
}

void FsmStateHandlerBase::OnUpdate() {
    if (!isOnExitFinished || updateActions.empty()) return;
    for (auto& action : updateActions) {
        if (!isOnEnterFinished && action.invokeUpdateAfterOnEnter) continue;
        if (!action.hasDelay) {
            action.Invoke();
            continue;
        }
        const float now = engine::CurrentTime().time();
        // With a delay of 0.5, a call at time 10.0 sets 10.5; a frame at exactly 10.5 is skipped,
        // and one at 10.52 runs and sets 11.02. The time is kept when the state is left, so a
        // quick return does not restart the schedule.
        if (action.nextCallTime < now) {
            action.Invoke();
            action.nextCallTime = now + action.delay;
        }
    }
}

// Unlike marked-by-default updates, this and the late update do not wait for the enter routine,
// only for the exit flag.
void FsmStateHandlerBase::OnFixedUpdate() {
    if (isOnExitFinished && fixedUpdateAction) fixedUpdateAction->Invoke();
}

void FsmStateHandlerBase::OnLateUpdate() {
    if (isOnExitFinished && lateUpdateAction) lateUpdateAction->Invoke();
}
