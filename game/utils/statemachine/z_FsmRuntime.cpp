/*
 * Forwards the engine's per-frame calls to the attached machine and holds the debug switch. The
 * machine attaches itself through Init and passes null when it is destroyed, hence the null checks
 * in each method.
 */
#include "game/utils/statemachine/z_FsmRuntime.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/debug/z_DebugVars.hpp"

namespace {

struct FsmDebugSwitch {
    bool enabled = false;
};

}  // namespace

// The switch lives in the app's storage under its own type, so one value serves all runtimes.
bool z_FsmRuntime::debug() {
    return engine::AppStatic<FsmDebugSwitch>::Get().enabled;
}

void z_FsmRuntime::SetDebug(bool enabled) {
    engine::AppStatic<FsmDebugSwitch>::Get().enabled = enabled;
}

// Empty both without a machine and before the machine's first transition.
std::optional<std::string> z_FsmRuntime::GetStateName() const {
    return fsm_ ? fsm_->GetCurrentStateName() : std::nullopt;
}

void z_FsmRuntime::Update() {
    if (!fsm_) return;
    // Runs before the panel is filled, so a transition made in this update already shows in the
    // same frame.
    fsm_->Update();
    if (!debug()) return;
    if (z_DebugVars* panel = z_DebugVars::Instance())
        panel->Add("Fsm state (" + gameObject().name() + ")", fsm_->GetCurrentStateName(), false);
}

void z_FsmRuntime::FixedUpdate() {
    if (fsm_) fsm_->FixedUpdate();
}

void z_FsmRuntime::LateUpdate() {
    if (fsm_) fsm_->LateUpdate();
}
