#pragma once

#include <cstdint>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class AICharacter;

// Drives a land animal's animator from its movement; its clips call the attack-stage and death
// steps by name ("OnAttack" with the int parameter, "OnAttackStageBegin", "OnAttackStageEnd",
// "SetDeadAnim" with the int parameter as type and a non-zero float parameter for dead).
class AIAnimationController : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::Animator> Animator;
    float changeIdleTypeEach = 5.0f;  // seconds
    engine::Ref<AICharacter> character;
    float timerChangeIdleType = 0.0f;

    AIAnimationController();

    // Speed and turning from the agent and the goal (or the chase target).
    void UpdateMovementAnim();
    void UpdateMovement(const engine::Transform& target);
    void SetMoveSpeed(float speed);
    void OnAttack(int32_t type);
    void OnAttackStageBegin();
    void OnAttackStageEnd();
    void SetDeadAnim(bool dead, int32_t type);

protected:
    void Awake() override;

private:
    void TurnTowards(const engine::Vector3& point);
    void SetFloat(const char* name, float value);
    float MoveSpeedNow() const;
};
