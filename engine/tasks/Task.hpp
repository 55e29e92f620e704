#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"

namespace engine {

namespace detail {

struct TaskStateBase {
    bool done = false;
    bool observed = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() {
        if (error && !observed) LogUnobserved(error);
    }

    // Marks completion and hands back who awaits it, if anyone.
    std::coroutine_handle<> Complete() {
        DRIFTWOOD_ASSERT(!done, "a task completes once");
        done = true;
        if (error && forgotten) {
            observed = true;
            LogException(error);
        }
        return std::exchange(continuation, {});
    }
    void RethrowIfFailed() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
    static void LogUnobserved(const std::exception_ptr& error);
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
    T Take() {
        RethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    void Take() { RethrowIfFailed(); }
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    template <class U>
    void return_value(U&& value) {
        state->value.emplace(std::forward<U>(value));
    }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

}  // namespace detail

// An asynchronous operation that runs on the main thread. It starts at once and runs until its
// first real wait; awaiting a completed task continues at once. A failure reaches whoever awaits
// it; a failure nobody observed is logged.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    const auto state = self.promise().state;
                    const std::coroutine_handle<> next = state->Complete();
                    self.destroy();
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void unhandled_exception() { this->state->error = std::current_exception(); }
        // A frame freed before it finished (its app ended) takes down whoever awaits it.
        ~promise_type() {
            if (!this->state->done)
                if (auto next = std::exchange(this->state->continuation, {})) next.destroy();
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsCompleted() && state_->error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
    // The result, or the failure rethrown; std::logic_error for a task that has not completed.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed yet");
        return state_->Take();
    }
    std::exception_ptr Exception() const {
        if (state_) state_->observed = true;
        return state_ ? state_->error : nullptr;
    }
    // Lets the task run on its own; a failure is logged.
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done && state_->error && !state_->observed) {
            state_->observed = true;
            LogException(state_->error);
        }
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<detail::TaskState<T>> state;
            std::coroutine_handle<> waiting;
            bool await_ready() const { return state->done; }
            void await_suspend(std::coroutine_handle<> handle) {
                DRIFTWOOD_ASSERT(!state->continuation, "a task has one awaiter at a time");
                waiting = handle;
                state->continuation = handle;
            }
            T await_resume() { return state->Take(); }
            ~Awaiter() {
                if (waiting && !state->done && state->continuation == waiting) state->continuation = {};
            }
        };
        return Awaiter{state_, {}};
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// A task completed from outside.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->done; }

    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value) {
        if (state_->done) return false;
        state_->value.emplace(std::forward<U>(value));
        Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->done) return false;
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->error = std::move(error);
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

private:
    void Finish() {
        if (auto next = state_->Complete()) next.resume();
    }
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}
inline Task<> CompletedTask() {
    co_return;
}

// Waits for every task; fails with the first failure in list order once all have finished.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WaitUntil([&tasks] {
        for (const auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    });
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& t : tasks) results.push_back(t.Result());
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    co_await WaitUntil([&tasks] {
        for (const auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    });
    for (auto& t : tasks) t.Result();
}

// The task's result, or TimeoutError when it has not finished within `seconds` of game time
// (unscaled seconds when `realtime`). The task itself keeps running.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds, bool realtime = false) {
    const Time& time = App::Current().time();
    const double due = (realtime ? time.realtimeSinceStartupAsDouble() : time.time()) + seconds;
    co_await WaitUntil([&task, &time, due, realtime] {
        return task.IsCompleted() || (realtime ? time.realtimeSinceStartupAsDouble() : time.time()) >= due;
    });
    if (!task.IsCompleted()) {
        task.Forget();
        throw TimeoutError();
    }
    co_return co_await task;
}

}  // namespace engine
