/*
 * Turns an animal's movement into animator parameters. The character's Think calls
 * UpdateMovementAnim, which writes either the idle values or the speed ratio, then turns the body
 * towards the follow point or, failing that, the chase target. Animation clips reach the attack
 * and death methods through the events registered in the constructor. A missing animator or
 * character makes the methods do nothing rather than fail.
 */
#include "game/world/animals/AIAnimationController.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"
#include "game/world/animals/AnimalFrameTime.hpp"

namespace {

constexpr float kMaxTurnAngle = 70.0f;
constexpr float kStraightAngle = 10.0f;
using animal_frame::FrameTime;
using animal_frame::kEasePerSecond;

}  // namespace

AIAnimationController::AIAnimationController() {
    AddAnimationEvent("OnAttack",
                      [this](const engine::AnimationEvent& event) { OnAttack(event.intParameter); });
    AddAnimationEvent("OnAttackStageBegin", [this] { OnAttackStageBegin(); });
    AddAnimationEvent("OnAttackStageEnd", [this] { OnAttackStageEnd(); });
    AddAnimationEvent("SetDeadAnim", [this](const engine::AnimationEvent& event) {
        SetDeadAnim(event.floatParameter != 0.0f, event.intParameter);
    });
}

void AIAnimationController::Awake() {
    // References that are already set are kept; the hierarchy is searched just for the empty ones.
    if (!character) character = GetComponentInParent<AICharacter>(true);
    if (!Animator) Animator = GetComponent<engine::Animator>();
}

void AIAnimationController::SetFloat(const char* name, float value) {
    if (Animator) Animator->SetFloat(name, value);
}

float AIAnimationController::MoveSpeedNow() const {
    const engine::NavMeshAgent* agent = character ? character->agent.get() : nullptr;
    const float run = character ? character->stats.runSpeed : 0.0f;
    // The animator gets a share of the run speed: an agent at 3 with a run speed of 6 gives 0.5. A
    // run speed of zero yields 0 instead of a division by zero.
    return agent && run > 0.0f ? agent->speed() / run : 0.0f;
}

void AIAnimationController::UpdateMovementAnim() {
    if (!character || !Animator) return;
    const engine::NavMeshAgent* agent = character->agent.get();
    // A stopped agent counts as idle even if its speed has not yet eased down to zero.
    if (!agent || agent->isStopped() || agent->speed() <= 0.0f) {
        SetFloat("MoveSpeed", 0.0f);
        // The timer runs while idle and is not reset by walking, so short pauses add up to the
        // next change.
        timerChangeIdleType += FrameTime();
        if (timerChangeIdleType >= changeIdleTypeEach) {
            timerChangeIdleType = 0.0f;
            SetFloat("IdleType", 0.0f);
        }
        return;
    }
    SetFloat("MoveSpeed", MoveSpeedNow());
    // A follow point wins over a chase target. The chase target is checked first because
    // TargetPosition dereferences it.
    if (character->HasFollowTarget() && character->followTransform)
        UpdateMovement(*character->followTransform);
    else if (character->chaseTarget)
        TurnTowards(character->TargetPosition());
}

void AIAnimationController::UpdateMovement(const engine::Transform& target) {
    TurnTowards(target.position());
}

void AIAnimationController::TurnTowards(const engine::Vector3& point) {
    if (!character || !Animator) return;
    const engine::Transform& body = character->transform();
    const engine::Vector3 dir = engine::Normalized(point - body.position());
    // Turns of 10 degrees or less count as straight, and those above 70 as 70. A point 35 degrees
    // to the left gives a goal of 0.5, the same to the right -0.5, and one straight behind reaches
    // the full 1 in size.
    const float angle = std::min(engine::Angle(dir, body.forward()), kMaxTurnAngle);
    float goal = 0.0f;
    if (angle > kStraightAngle)
        goal = glm::dot(dir, body.right()) < 0.0f ? angle / kMaxTurnAngle : -angle / kMaxTurnAngle;
    Animator->SetFloat(AnimalAnimatorConstant::DirMoveX, 0.0f);
    const float current = Animator->GetFloat(AnimalAnimatorConstant::DirMoveY);
    // Moves part of the way to the goal, so the lean does not snap; the clamp keeps a long frame
    // from overshooting it.
    Animator->SetFloat(AnimalAnimatorConstant::DirMoveY,
                       current + (goal - current) * engine::Clamp01(kEasePerSecond * FrameTime()));
}

void AIAnimationController::SetMoveSpeed(float speed) {
    if (!Animator) return;
    // The argument merely chooses between moving and standing; the value shown comes from the
    // agent's current speed.
    if (speed > 0.0f) {
        SetFloat("MoveSpeed", MoveSpeedNow());
        return;
    }
    SetFloat("MoveSpeed", 0.0f);
    Animator->SetFloat(AnimalAnimatorConstant::DirMoveX, 0.0f);
    Animator->SetFloat(AnimalAnimatorConstant::DirMoveY, 0.0f);
}

void AIAnimationController::OnAttack(int32_t type) {
    SetFloat("AttackType", static_cast<float>(type));
}

void AIAnimationController::OnAttackStageBegin() {
    if (Animator) Animator->SetBool("Attacking", true);
}

void AIAnimationController::OnAttackStageEnd() {
    if (Animator) Animator->SetBool("Attacking", false);
}

// Also brings the animal back: with `dead` false the flag is cleared, while the type is written
// either way.
void AIAnimationController::SetDeadAnim(bool dead, int32_t type) {
    if (!Animator) return;
    SetFloat("DeadType", static_cast<float>(type));
    Animator->SetBool(AnimalAnimatorConstant::Dead, dead);
}
