/*
 * Resumes, stops and frees the coroutine frame of a hosted routine. The promise in the frame owns
 * the state and the state holds the frame's handle, so this cycle lasts until Free destroys the
 * frame.
 */
#include "engine/tasks/Routine.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"

namespace engine {

RoutineState::~RoutineState() {
    DRIFTWOOD_ASSERT(!running, "a routine's state outlives its running frame");
    Free();
}

void RoutineState::Resume() {
    if (!Alive() || running || !handle) return;
    DRIFTWOOD_ASSERT(!handle.done(), "a routine that reached its end is freed, never resumed");
    // Destroying a frame while it executes is undefined, so Stop just leaves a mark during this
    // time and the frame is freed after resume() returns.
    running = true;
    handle.resume();
    running = false;
    if (done || stopped) Free();
}

void RoutineState::Stop() {
    stopped = true;
    if (!running) Free();
}

void RoutineState::Free() {
    // The handle is emptied first: destroying the frame drops the promise's reference, and if that
    // was the last, the destructor calls Free again and must find nothing.
    if (handle) std::exchange(handle, {}).destroy();
}

void Routine::promise_type::unhandled_exception() {
    LogException(std::current_exception(), state->host);
}

Wait Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
    return WaitUntil([operation] { return operation->isDone(); });
}

Routine::~Routine() {
    // Never started: nobody else owns the frame.
    if (state_ && !state_->started) state_->Stop();
}

}  // namespace engine
