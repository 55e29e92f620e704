/*
 * Keeps suspended coroutines with their conditions and, on each Run, resumes those of one phase
 * whose condition holds. New waits collect in added_, while Run works on a local list, so a
 * resumed coroutine can add waits without disturbing the loop. A task is resumed through its frame
 * handle; a hosted routine is reached through a weak reference and resumes itself.
 */
#include "engine/tasks/Scheduler.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// A task's wait is never dropped; a routine's is once its state is gone or has ended.
bool Scheduler::Wait::Dropped() const {
    if (!routine) return false;
    const auto control = routine->lock();
    return !control || !control->Alive();
}

void Scheduler::Wait::Resume() const {
    if (!routine) {
        DRIFTWOOD_ASSERT(!handle.done(), "a task frame resumes only from a wait");
        handle.resume();
    } else if (const auto control = routine->lock()) {
        // The locked pointer keeps the state alive through the call, even when the routine ends
        // and its frame is freed.
        control->Resume();
    }
}

Scheduler::~Scheduler() {
    // Both lists are emptied before frames are destroyed, so destructors run by destroy() do not
    // meet half-destroyed waits here. Routine frames are left to their own state.
    std::vector<Wait> pending = std::move(waits_);
    pending.insert(pending.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    waits_.clear();
    added_.clear();
    for (Wait& wait : pending)
        if (!wait.routine) wait.handle.destroy();
}

void Scheduler::Add(WaitPhase phase, Ready ready, std::coroutine_handle<> handle) {
    DRIFTWOOD_ASSERT(handle && !handle.done(), "a waiting task is suspended at a wait");
    added_.push_back(Wait{phase, std::move(ready), handle, std::nullopt});
}

void Scheduler::Add(WaitPhase phase, Ready ready, std::weak_ptr<ResumeControl> routine) {
    added_.push_back(Wait{phase, std::move(ready), {}, std::move(routine)});
}

void Scheduler::Run(WaitPhase phase) {
    // A resumed coroutine or a condition may call Run again; that inner call does nothing.
    if (running_) return;
    running_ = true;
    std::vector<Wait> current = std::move(waits_);
    current.insert(current.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    waits_.clear();
    added_.clear();
    // Coroutines resumed here add their next waits to added_, looked at from the next run on.
    std::vector<Wait> keep;
    keep.reserve(current.size());
    for (Wait& wait : current) {
        if (wait.Dropped()) continue;
        if (wait.phase != phase) {
            keep.push_back(std::move(wait));
            continue;
        }
        // A condition that throws counts as ready: the exception is logged and the coroutine goes
        // on, instead of failing again on every run.
        bool ready = true;
        try {
            ready = wait.ready();
        } catch (...) {
            LogException(std::current_exception());
        }
        if (!ready) {
            keep.push_back(std::move(wait));
            continue;
        }
        // The test itself may have stopped the routine.
        if (!wait.Dropped()) wait.Resume();
    }
    // Older waits stay ahead of new ones: if A is not ready and B resumes and adds C, the next run
    // looks at A, then C.
    keep.insert(keep.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
    waits_ = std::move(keep);
    running_ = false;
}

}  // namespace engine
