#pragma once

#include <functional>

#include "engine/core/Event.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// Per-frame, late-frame, physics-step and quit callbacks for code without a component of its own,
// the application-wide quitting flag and delayed calls.
class z_ApplicationCallbacks : public z_Singleton<z_ApplicationCallbacks> {
public:
    static constexpr bool answersWhileQuitting = true;

    // Handlers run in the order they were added; removing one removes its latest addition.
    engine::Event<>& onUpdate() { return onUpdate_; }
    engine::Event<>& onLateUpdate() { return onLateUpdate_; }
    engine::Event<>& onFixedUpdate() { return onFixedUpdate_; }
    // Raised by editor tooling only; a running game never draws gizmos.
    engine::Event<>& onDrawGizmos() { return onDrawGizmos_; }
    engine::Event<>& onQuitting() { return onQuitting_; }

    // Also true when the application quits before this hub saw it, so a hub made during
    // shutdown never lets other services be created.
    bool isQuiting() const;

    // Runs `action` now when `delay` is not greater than 0, else after `delay` seconds of game
    // time; the call is dropped when this hub's object goes first.
    void ExecuteWithDelay(std::function<void()> action, float delay);
    // A routine for the caller to start: waits `delay` seconds (when positive), then starts
    // `routine` on this hub's object.
    engine::Routine StartRoutine(engine::Routine routine, float delay);
    using engine::Behaviour::StartRoutine;
    // A routine for the caller to start: waits `delay` seconds, then runs `action`.
    engine::Routine ExecuteWithDelayRoutine(std::function<void()> action, float delay);

protected:
    void Update() override { onUpdate_.Raise(); }
    void LateUpdate() override { onLateUpdate_.Raise(); }
    void FixedUpdate() override { onFixedUpdate_.Raise(); }
    void OnApplicationQuit() override;

private:
    engine::Event<> onUpdate_;
    engine::Event<> onLateUpdate_;
    engine::Event<> onFixedUpdate_;
    engine::Event<> onDrawGizmos_;
    engine::Event<> onQuitting_;
    bool isQuiting_ = false;
};
