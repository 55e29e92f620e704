#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/tasks/Scheduler.hpp"
#include "engine/tasks/Waits.hpp"

namespace engine {

class Behaviour;
class AsyncOperation;
template <class T>
class Task;

// The running state of one hosted routine, shared by its host, its handles and its waits.
struct RoutineState final : ResumeControl {
    std::coroutine_handle<> handle;
    Behaviour* host = nullptr;
    bool started = false;
    bool running = false;
    bool stopped = false;
    bool done = false;

    // The frame owns this state through its promise, so the state never goes while the frame runs.
    ~RoutineState() override;
    bool Alive() const override { return !stopped && !done; }
    // Runs the routine to its next wait; frees it when it ended or was stopped meanwhile.
    void Resume() override;
    // Ends the routine: at once when it waits, at its next wait when it is running.
    void Stop();

private:
    void Free();
};

// Refers to a started routine; awaiting it waits until the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const {
        const auto s = state_.lock();
        return s && s->Alive();
    }
    explicit operator bool() const { return !state_.expired(); }
    bool operator==(const RoutineHandle& other) const {
        return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
    }
    Wait operator co_await() const {
        return WaitUntil([s = state_] {
            const auto state = s.lock();
            return !state || !state->Alive();
        });
    }

private:
    friend class Behaviour;
    std::weak_ptr<RoutineState> state_;
};

// A stepwise routine: a coroutine started on a host behaviour with StartRoutine. It may await
// the waits of Waits.hpp, another routine's handle, a task or an asynchronous operation.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                RoutineState* state;
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<>) noexcept { state->done = true; }
                void await_resume() noexcept {}
            };
            return Final{state.get()};
        }
        void return_void() {}
        void unhandled_exception();
        std::weak_ptr<ResumeControl> routineControl() const { return state; }

        Wait await_transform(Wait wait) { return wait; }
        Wait await_transform(const RoutineHandle& other) { return other.operator co_await(); }
        Wait await_transform(const std::shared_ptr<AsyncOperation>& operation);
        template <class T>
        auto await_transform(Task<T>& task) {
            return TaskWait<T>{task};
        }
        template <class T>
        auto await_transform(Task<T>&& task) {
            return TaskWait<T>{std::move(task)};
        }
    };

    Routine(Routine&& other) noexcept : state_(std::move(other.state_)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Behaviour;
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    // A task awaited inside a routine: polled each frame, so the routine resumes only
    // through its host.
    template <class T>
    struct TaskWait {
        Task<T> task;
        bool await_ready() const { return task.IsCompleted(); }
        void await_suspend(std::coroutine_handle<promise_type> handle) {
            WaitUntil([t = &task] { return t->IsCompleted(); }).await_suspend(handle);
        }
        T await_resume() { return task.Result(); }
    };

    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
