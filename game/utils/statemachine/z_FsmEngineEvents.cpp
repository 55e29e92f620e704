/*
 * Connects a state machine's change notifications to events set up per state name. Update searches
 * for the runtime until it has one, subscribes to its machine and checks the configured names;
 * from then on each transition arrives through the callback.
 */
#include "game/utils/statemachine/z_FsmEngineEvents.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace {

// When several items share a name, only the first one fires. The pointer is valid only until the
// list changes.
const z_FsmEngineEvents::Item* FirstNamed(const std::vector<z_FsmEngineEvents::Item>& items,
                                          const std::string& name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.stateName == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

void z_FsmEngineEvents::Update() {
    // The found runtime doubles as the "search is over" flag.
    if (fsmRuntime) return;
    engine::SceneObject& holder = objectWithFsm ? *objectWithFsm : gameObject();
    fsmRuntime = holder.GetComponent<z_FsmRuntime>();
    if (!fsmRuntime || !fsmRuntime->fsm()) return;
    // Earlier transitions are not replayed, so an initial state entered in the machine's
    // constructor fires no enter event.
    subscription_ = fsmRuntime->fsm()->AddOnChangedCallback(
        [this](const std::string& previous, const std::string& current) {
            OnFsmStateChanged(previous, current);
        });
    ValidateStateNames();
}

// The callback captures this object, so it is withdrawn here; resetting the id keeps a second call
// from removing it again.
void z_FsmEngineEvents::OnDisable() {
    if (!fsmRuntime || !subscription_ || !fsmRuntime->fsm()) return;
    fsmRuntime->fsm()->RemoveOnChangedCallback(*subscription_);
    subscription_.reset();
}

// Needs a found runtime that has a machine. A wrong name is only logged, and its item then never
// matches.
void z_FsmEngineEvents::ValidateStateNames() const {
    for (const Item& item : events)
        if (!fsmRuntime->fsm()->HasState(item.stateName))
            engine::LogError("Fsm does not have state with name = " + item.stateName, this);
}

void z_FsmEngineEvents::OnFsmStateChanged(const std::string& prevStateName,
                                          const std::string& currentStateName) {
    // The exit event comes first. Re-entering the same state fires both events of its item.
    if (const Item* left = FirstNamed(events, prevStateName)) left->onStateExit.Invoke();
    if (const Item* entered = FirstNamed(events, currentStateName)) entered->onStateEnter.Invoke();
}
