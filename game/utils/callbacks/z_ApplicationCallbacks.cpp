/*
 * Joins the engine's quitting state with the hub's own flag, and runs delayed work as routines.
 * ExecuteWithDelay starts its routine on the hub, while the two functions returning a Routine do
 * nothing until the caller starts it.
 */
#include "game/utils/callbacks/z_ApplicationCallbacks.hpp"

#include "engine/tasks/Waits.hpp"

bool singleton_detail::ApplicationIsQuitting() {
    // Asked first, so the hub is not looked up once the engine itself reports quitting.
    if (singleton_detail::EngineIsQuitting()) return true;
    const z_ApplicationCallbacks* hub = z_ApplicationCallbacks::Instance();
    return hub && hub->isQuiting();
}

bool z_ApplicationCallbacks::isQuiting() const {
    return isQuiting_ || singleton_detail::EngineIsQuitting();
}

void z_ApplicationCallbacks::OnApplicationQuit() {
    // Set before the event, so handlers that ask isQuiting already get true.
    isQuiting_ = true;
    onQuitting_.Raise();
}

void z_ApplicationCallbacks::ExecuteWithDelay(std::function<void()> action, float delay) {
    if (delay <= 0.0f) {
        action();
        return;
    }
    StartRoutine(ExecuteWithDelayRoutine(std::move(action), delay));
}

engine::Routine z_ApplicationCallbacks::StartRoutine(engine::Routine routine, float delay) {
    const engine::Ref<z_ApplicationCallbacks> self(this);  // the caller may host this elsewhere
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // Checked after the wait, during which the hub may have been destroyed; the routine is then
    // dropped.
    if (self) self->StartRoutine(std::move(routine));
}

// The action is taken by value so that the routine's frame keeps it alive through the wait.
engine::Routine z_ApplicationCallbacks::ExecuteWithDelayRoutine(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    action();
}
