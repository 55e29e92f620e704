/*
 * Moves one fish by alternating two timed states, each with its own speed and target. ChangeState
 * sets these values once on entry, and Update then eases the fish toward them each frame until the
 * time runs out. The zone supplies the targets and is handed in through SetZone, so it must be set
 * before the first state is chosen.
 */
#include "game/devices/aquarium/AquariumFishAI.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/world/scene/FishMovementZone.hpp"

namespace Torvane::Building {
namespace {

constexpr float kIdleRadius = 0.2f;
constexpr float kTurnTowardTargetShare = 0.9f;

float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void AquariumFishAI::SetZone(FishMovementZone* zone) {
    _fishMovementZone = zone;
}

void AquariumFishAI::ChangeRandomState() {
    ChangeState(engine::SharedRandom().Value() > 0.5f ? AquariumFishAIState::Idle
                                                      : AquariumFishAIState::Movement);
}

void AquariumFishAI::ChangeState(AquariumFishAIState next) {
    // Choosing the running state again changes nothing, not even the timer. When that happens on a
    // timeout, timeInState stays at or below zero and Update draws again next frame until the
    // other state comes up.
    if (next == State) return;
    State = next;
    engine::Random& random = engine::SharedRandom();
    const engine::Vector3 at = transform().position();
    if (next == AquariumFishAIState::Movement) {
        movementSpeed = random.Range(0.5f, 1.0f);
        timeInState = static_cast<float>(random.Range(5, 10));
        target = _fishMovementZone ? _fishMovementZone->RandomPoint() : at;
        // A zero vector gives no direction to look in, so the previous rotation is kept when the
        // target is the fish's own position.
        if (SquaredDistance(target, at) > 0.0f)
            targetRotation = engine::LookRotation(target - at, engine::vec3::up);
        distance = SquaredDistance(target, at);
    } else if (next == AquariumFishAIState::Idle) {
        movementSpeed = random.Range(0.05f, 0.1f);
        timeInState = random.Range(1.0f, 2.0f);
        // The idle target lies at most 0.2 from the present position and is pulled back into the
        // zone if it falls outside.
        const engine::Vector3 near = at + random.InsideUnitSphere() * kIdleRadius;
        target = _fishMovementZone ? _fishMovementZone->Clamp(near) : near;
    }
}

void AquariumFishAI::ResetPosition() {
    if (_fishMovementZone) {
        transform().SetPosition(_fishMovementZone->RandomPoint());
        target = _fishMovementZone->RandomPoint();
    }
    // Clearing the state first makes the next choice count as a change; otherwise drawing the same
    // state would be ignored.
    State = AquariumFishAIState::None;
    ChangeRandomState();
}

void AquariumFishAI::Update() {
    if (State == AquariumFishAIState::None) return;
    const float deltaTime = engine::CurrentTime().deltaTime();
    const engine::Vector3 at = transform().position();
    // Covers a share of the remaining gap, so the fish slows as it gets near: at speed 0.5 and a
    // 0.02 s frame it moves 1% of the way. The clamp stops a long frame from overshooting.
    transform().SetPosition(engine::Lerp(at, target, std::clamp(movementSpeed * deltaTime, 0.0f, 1.0f)));
    timeInState -= deltaTime;
    // Both sides are squared distances. A swim that starts 2 away stores 4, so the turn begins
    // below 3.6, about 1.9 from the target.
    const bool turnToTarget =
        State == AquariumFishAIState::Movement &&
        SquaredDistance(transform().position(), target) < kTurnTowardTargetShare * distance;
    engine::Quaternion goal = targetRotation;
    // Until then, and while idle, the fish keeps its heading and only levels out its x angle.
    if (!turnToTarget) {
        engine::Vector3 angles = engine::EulerAngles(transform().rotation());
        angles.x = 0.0f;
        goal = engine::Euler(angles);
    }
    transform().SetRotation(
        engine::Lerp(transform().rotation(), goal, std::clamp(rotationSpeed * deltaTime, 0.0f, 1.0f)));
    if (timeInState <= 0.0f) ChangeRandomState();
}

}  // namespace Torvane::Building
