/*
 * Carries out the turning, walking, chasing, fleeing, charge preparation and resting steps of the
 * animals' state graphs. The action objects hold no data: what must last between think steps lives
 * in the character, such as its goal, flags and timers. Actions set the destination and speed,
 * while the decisions read the same flags and timers to choose when a state ends. Because an
 * action runs again on every think step, one-time work is guarded by a flag or by the presence of
 * a goal.
 */
#include "game/world/animals/AnimalActions.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"
#include "game/world/animals/AnimalFrameTime.hpp"

namespace {

using Constant = AnimalAnimatorConstant;

// Cosine of about 26 degrees: a target within that angle of the forward direction counts as faced.
constexpr float kFacingDot = 0.9f;
constexpr float kFleeRadius = 50.0f;

using animal_frame::FrameTime;

void SetDirMoveY(AICharacter& character, float value) {
    if (engine::Animator* body = character.animator()) body->SetFloat(Constant::DirMoveY, value);
}

// Lets the agent move only after speed and destination are set, so it doesn't set off towards an
// old point.
void RunTo(AICharacter& character, const engine::Vector3& destination, float speed) {
    if (!character.agent) return;
    character.SetNewSpeed(speed);
    character.agent->SetDestination(destination);
    character.ToggleAgentMove(true);
}

}  // namespace

// While the target is outside the facing angle, only the turning value is set and the anger waits
// for a later think step. Without a target there is nothing to face, so the animal becomes angry
// at once.
void CabanDoAngry::Act(AICharacter& character) const {
    if (character.chaseTarget) {
        const engine::Vector3 toTarget =
            engine::Normalized(character.TargetPosition() - character.transform().position());
        if (glm::dot(character.transform().forward(), toTarget) < kFacingDot) {
            SetDirMoveY(character, 1.0f);
            return;
        }
    }
    SetDirMoveY(character, 0.0f);
    // Keeps the sound from starting again on every think step; CalmIfNeed clears the flag and so
    // allows a new outburst.
    if (character.isAngry) return;
    if (character.IsBoar()) character.PlaySound(z_SoundConst::Event::Enemies_npc_boar_prepare_attack);
    character.isAngry = true;
    if (engine::Animator* body = character.animator()) body->SetBool(Constant::Angry, true);
}

void CalmIfNeed::Act(AICharacter& character) const {
    engine::Animator* body = character.animator();
    if (character.isAngry) {
        character.isAngry = false;
        if (body) {
            body->SetBool(Constant::Angry, false);
            body->SetFloat(Constant::DirMoveY, 0.0f);
        }
    }
    if (!body) return;
    // These resets run even when the animal wasn't angry, so a trigger or pose left by a
    // broken-off attack can't play later.
    body->ResetTrigger(Constant::Secondary_Attack_Run);
    body->SetBool(Constant::Secondary_Attack_Prepare, false);
    body->ResetTrigger(Constant::Primary_Attack);
    body->SetFloat(Constant::Primary_Attack_Type, 0.0f);
}

void RunToRandomPos::Act(AICharacter& character) const {
    if (!character.agent) return;
    if (!character.HasFollowTarget()) {
        const engine::Vector3 point = Torvane::AI::AIUtility::GetRandomPosOnNavigationMeshInSphere(
            character.transform().position(), kFleeRadius, engine::NavMesh::AllAreas);
        engine::NavMeshPath path;
        // An unreachable point sets no goal, so the next think step tries another one.
        if (!character.agent->CalculatePath(point, path) ||
            path.status() != engine::NavMeshPathStatus::PathComplete)
            return;
        // The goal is stored so that later steps keep running to this point instead of picking a
        // new one each time.
        character.SetFollow(point);
        character.SetNewSpeed(character.stats.runSpeed);
    }
    character.agent->SetDestination(character.followTransform->position());
    character.ToggleAgentMove(true);
}

namespace Torvane::AI::Actions {

void StopRotateAnim::Act(AICharacter& character) const {
    SetDirMoveY(character, 0.0f);
}

void CabanMove::Act(AICharacter& character) const {
    if (!character.OnNavMesh() || !character.HasFollowTarget()) return;
    RunTo(character, character.followTransform->position(), character.stats.moveSpeed);
}

void CabanChaseTarget::Act(AICharacter& character) const {
    if (!character.chaseTarget) return;
    // The target may move, so its position is taken afresh on each think step.
    RunTo(character, character.TargetPosition(), character.stats.runSpeed);
}

void CabanPrepareSecondaryAttack::Act(AICharacter& character) const {
    // Only the first step of a preparation enters here. The flag stays set until CabanAngryIsOver
    // clears it, which also keeps CabanCanSecondaryAttack from answering yes again.
    if (!character.provideSecondaryAttack) {
        character.provideSecondaryAttack = true;
        character.timerSecondaryPrepare = 0.0f;
        if (engine::Animator* body = character.animator())
            body->SetBool(Constant::Secondary_Attack_Prepare, true);
        // CabanRunSecondaryAttack picks its aim only when no goal exists, so an old goal must not
        // survive the preparation.
        character.ResetFollow();
    }
    character.timerSecondaryPrepare += FrameTime();
}

void CabanCooldown::Act(AICharacter& character) const {
    // Holds no goal during the rest, while the timer runs up to the limit tested by
    // CabanCooldownIsOver.
    character.ResetFollow();
    character.timerCooldownSecondaryAttack += FrameTime();
}

}  // namespace Torvane::AI::Actions
