#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// When in the frame a waiting coroutine is looked at.
enum class WaitPhase {
    Update,      // after the per-frame step (routines and tasks)
    FixedStep,   // after each physics step
    EndOfFrame,  // after rendering, before deferred destruction
};

// A coroutine whose owner decides how (and whether) it resumes: hosted routines.
class ResumeControl {
public:
    virtual ~ResumeControl() = default;
    virtual bool Alive() const = 0;
    virtual void Resume() = 0;
};

// Waiting coroutines of one app, resumed on the main thread when their condition holds.
class Scheduler {
public:
    using Ready = std::function<bool()>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Task frames still waiting are destroyed: they never resume.
    ~Scheduler();

    // A free-standing coroutine (a task).
    void Add(WaitPhase phase, Ready ready, std::coroutine_handle<> handle);
    // A hosted routine; dropped without resuming once the routine stops.
    void Add(WaitPhase phase, Ready ready, std::weak_ptr<ResumeControl> routine);
    void Run(WaitPhase phase);
    size_t PendingCount() const { return waits_.size() + added_.size(); }

private:
    struct Wait {
        WaitPhase phase;
        Ready ready;
        std::coroutine_handle<> handle;
        std::optional<std::weak_ptr<ResumeControl>> routine;

        bool Dropped() const;
        void Resume() const;
    };

    std::vector<Wait> waits_;
    std::vector<Wait> added_;
    bool running_ = false;
};

}  // namespace engine
