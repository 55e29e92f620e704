/*
 * Drives a phantom's animator from the phantom's own movement alone. Each frame it compares the
 * position with the previous frame's and turns height, step and a random timer into animator
 * parameters. Enabling stores the starting position and draws the first eating time, so the first
 * frame does not measure a jump from the origin.
 */
#include "game/network/z_NetworkPlayerPhantomAnimator.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/utils/EngineClock.hpp"

void z_NetworkPlayerPhantomAnimator::OnEnable() {
    ScheduleEating();
    lastPosition_ = transform().position();
}

engine::Animator* z_NetworkPlayerPhantomAnimator::FoundAnimator() {
    // Looked up again on each call until one is found, so a model that arrives late is still
    // picked up.
    if (!animator_) animator_ = GetComponentInChildren<engine::Animator>(true);
    return animator_.get();
}

void z_NetworkPlayerPhantomAnimator::ScheduleEating() {
    nextEatingTime_ = engine_clock::Now() + engine::App::Current().random().Range(eatingAnimationTimeout.x,
                                                                                  eatingAnimationTimeout.y);
}

void z_NetworkPlayerPhantomAnimator::Update() {
    engine::Animator* animator = FoundAnimator();
    if (!animator) return;
    const engine::Vector3 position = transform().position();
    const bool swimming = position.y < swimmingMinY;
    animator->SetBool("Swiming", swimming);
    if (engine_clock::Now() > nextEatingTime_) {
        // The timer restarts even when nothing is played, so a swimmer's meal is skipped instead
        // of waiting for the shore.
        ScheduleEating();
        if (!swimming && !eatingAnimation.empty()) {
            const int drawn =
                engine::App::Current().random().Range(0, static_cast<int>(eatingAnimation.size()));
            animator->SetTrigger(eatingAnimation[static_cast<size_t>(drawn)]);
        }
    }
    const engine::Vector3 moved = position - lastPosition_;
    const float frame = engine::App::Current().time().deltaTime();
    // A frame of zero length counts as speed 0 instead of dividing by zero.
    const float speed = frame > 0.0f ? engine::Magnitude(moved) / frame : 0.0f;
    // Never below the top speed: the walk never slows to a stand.
    currentVelocity_ = std::max(maxVelocity, speed);
    lastPosition_ = position;
    animator->SetFloat("Move", velocityToAnimatorRatio * currentVelocity_);
    const engine::Vector3 local = transform().InverseTransformDirection(moved);
    animator->SetFloat("MoveDirX", local.x);
    animator->SetFloat("MoveDirY", local.z);
}
