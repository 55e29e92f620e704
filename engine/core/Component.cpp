/*
 * Forwards component queries to the owning object, reports changes of the enabled flag to
 * Lifecycle, and keeps the routines a behaviour hosts. StartRoutine takes over a routine's state,
 * records this behaviour as its host and lists it before resuming it. Routines that have ended may
 * stay listed until a later start prunes them, so the count asks each one whether it is alive.
 */
#include "engine/core/Component.hpp"

#include <algorithm>

#include "engine/core/Assert.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}

void Component::SetEnabledFlag(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::EnabledChanged(*this);
}

// Stops them while the Behaviour part still exists; in the base destructor StopHostedRoutines
// would resolve to the empty version.
Behaviour::~Behaviour() {
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    std::shared_ptr<RoutineState> state = std::move(routine.state_);
    if (!state) return {};
    DRIFTWOOD_ASSERT(!state->started && !state->host, "a routine starts once, on one host");
    state->started = true;
    if (IsDestroyed() || !gameObject().activeInHierarchy()) {
        LogWarning("Routine couldn't be started because the object '" + gameObject().name() + "' is inactive",
                   this);
        state->Stop();
        return {};
    }
    state->host = this;
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return !s->Alive(); });
    routines_.push_back(state);
    // The local `state` keeps the routine alive here even if its body calls StopAllRoutines, which
    // empties the list.
    state->Resume();
    return RoutineHandle(state);
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    if (const auto state = routine.state_.lock())
        if (state->host == this) state->Stop();
}

void Behaviour::StopAllRoutines() {
    // Stopping frees frames whose locals may start or stop routines here: work on a copy.
    const auto routines = std::exchange(routines_, {});
    for (const auto& state : routines) state->Stop();
}

size_t Behaviour::RunningRoutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->Alive(); }));
}

}  // namespace engine
