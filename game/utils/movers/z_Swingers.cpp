/*
 * Computes motion from time. The swinging and curve-driven movers take a base pose at start or
 * enable and place the object relative to it, not to the previous frame, so errors do not build
 * up; z_Rotator instead adds a turn per frame. Movers that hold a Rigidbody reference hand the
 * pose to it and write the transform only without one.
 */
#include "game/utils/movers/z_Swingers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/App.hpp"
#include "engine/math/Mathf.hpp"

namespace {

float GameTime() {
    return engine::App::Current().time().time();
}

float FrameTime() {
    return engine::App::Current().time().deltaTime();
}

}  // namespace

bool z_KeepRotation::Acts() const {
    return inEditor || engine::App::Current().application().isPlaying;
}

void z_KeepRotation::OnEnable() {
    if (Acts() && readAnglesOnEnable)
        angles = local ? transform().localEulerAngles() : transform().eulerAngles();
}

void z_KeepRotation::Update() {
    if (!Acts()) return;
    if (local)
        transform().SetLocalEulerAngles(angles);
    else
        transform().SetEulerAngles(angles);
}

void z_Pendulum::Update() {
    float phase = 0.0f;
    if (useInternalTime && speed > 0.0f) {
        // Speed is folded in as time adds up, so changing it later causes no jump in the swing;
        // with game time the whole phase is rescaled. A speed of zero or less uses game time in
        // either mode.
        internalTime += FrameTime() * speed;
        phase = internalTime + timeOffset;
    } else {
        phase = GameTime() * speed + timeOffset;
    }
    // Phase counts whole cycles: with a distance of 20, phase 0.25 gives 20 degrees, 0.5 gives 0
    // and 0.75 gives -20.
    const float angle = distance * std::sin(2.0f * std::numbers::pi_v<float> * phase);
    transform().SetLocalRotation(startRotation * engine::Euler(angle, 0.0f, 0.0f));
}

// Folds u into 0 to 2 and measures how far it is from 1. With time 2 and t 3, u is 1.5 and the
// result 0.5; floor keeps negative times in range too, so t -1 gives w 1.5 and again 0.5. The time
// must not be zero.
float z_PingPongPhase(float t, float time) {
    const float u = t / time;
    const float w = std::clamp(u - 2.0f * std::floor(u / 2.0f), 0.0f, 2.0f);
    return 1.0f - std::abs(w - 1.0f);
}

void z_PingPongMove::OnEnable() {
    startPosition = transform().position();
    rigidbody = GetComponent<engine::Rigidbody>();
}

void z_PingPongMove::Update() {
    const float t = syncWithGlobalTime ? GameTime() + syncWithGlobalTimeOffset : timer + FrameTime();
    // Stored in the synchronised case too, so that switching over to the own timer carries on from
    // the last value.
    timer = t;
    const float e = engine::Clamp01(easing.Evaluate(z_PingPongPhase(t, time)));
    const engine::Vector3 offset = target ? target->position() - startPosition : maxOffset;
    engine::Vector3 d = offset * e;
    if (space == z_Space::Self) d = transform().rotation() * d;
    const engine::Vector3 position = startPosition + d;
    if (rigidbody)
        rigidbody->MovePosition(position);
    else
        transform().SetPosition(position);
}

void z_PingPongRotate::Start() {
    startRotation = transform().rotation();
    rigidbody = GetComponent<engine::Rigidbody>();
}

void z_PingPongRotate::Update() {
    const float t = syncWithGlobalTime ? GameTime() : timer + FrameTime();
    timer = t;
    // The clamp does more than tame overshooting curves: glm::lerp on quaternions asserts a factor
    // from 0 to 1.
    const float e = engine::Clamp01(easing.Evaluate(z_PingPongPhase(t, time)));
    const engine::Quaternion r =
        glm::normalize(glm::lerp(engine::kIdentityRotation, engine::Euler(maxOffset), e));
    const engine::Quaternion rotation = startRotation * r;
    if (rigidbody)
        rigidbody->MoveRotation(rotation);
    else
        transform().SetRotation(rotation);
}

// The offset must be read before the first Update writes the height, and the curve's start time
// set before it is evaluated.
void z_PositionYOverTime::Start() {
    offsetY = transform().localPosition().y;
    curve.startTime = GameTime();
    Update();
}

void z_PositionYOverTime::Update() {
    engine::Vector3 position = transform().localPosition();
    position.y = curve.Evaluate() + offsetY;
    transform().SetLocalPosition(position);
}

void z_Rotator::Update() {
    Rotate(speed * FrameTime());
}

void z_Rotator::Rotate(const engine::Vector3& degrees) {
    if (!rigidbody) {
        transform().Rotate(degrees, space == z_Space::Self);
        return;
    }
    const engine::Vector3 d = space == z_Space::Self ? transform().rotation() * degrees : degrees;
    rigidbody->MoveRotation(rigidbody->rotation() * engine::Euler(d));
}

void z_Rotator2::Update() {
    // Built from total game time, not from frame steps. The offset is not scaled by speed: speed
    // 90 and offset 10 give 190 degrees after 2 seconds.
    transform().SetLocalRotation(startRotation * engine::Euler(speed * GameTime() + offset));
}
