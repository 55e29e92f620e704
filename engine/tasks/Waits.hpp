#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/tasks/Cancellation.hpp"
#include "engine/tasks/Scheduler.hpp"

namespace engine {

// Awaitable wait for both routines and tasks: resumes when `ready` holds, checked in its phase
// of each frame. A cancelled token resumes it at once with OperationCanceledError.
class Wait {
public:
    Wait(WaitPhase phase, Scheduler::Ready ready, bool checkAtOnce, CancellationToken token = {})
        : phase_(phase), ready_(std::move(ready)), checkAtOnce_(checkAtOnce), token_(std::move(token)) {}

    bool await_ready() const { return token_.IsCancellationRequested() || (checkAtOnce_ && ready_()); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Scheduler::Ready ready =
            token_.CanBeCanceled()
                ? Scheduler::Ready([r = ready_, t = token_] { return t.IsCancellationRequested() || r(); })
                : ready_;
        if constexpr (requires { handle.promise().routineControl(); }) {
            CurrentScheduler().Add(phase_, std::move(ready), handle.promise().routineControl());
        } else {
            CurrentScheduler().Add(phase_, std::move(ready), handle);
        }
    }

    void await_resume() const { token_.ThrowIfCancellationRequested(); }

private:
    static Scheduler& CurrentScheduler();

    WaitPhase phase_;
    Scheduler::Ready ready_;
    bool checkAtOnce_;
    CancellationToken token_;
};

// Game-time seconds (scaled by the time scale); at least until the next frame.
Wait WaitForSeconds(float seconds, CancellationToken token = {});
// Unscaled seconds; at least until the next frame.
Wait WaitForSecondsRealtime(float seconds, CancellationToken token = {});
Wait WaitForNextFrame(CancellationToken token = {});
Wait WaitForFrames(int frames, CancellationToken token = {});
Wait WaitForEndOfFrame(CancellationToken token = {});
Wait WaitForFixedUpdate(CancellationToken token = {});
// Checked at once, then once a frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
