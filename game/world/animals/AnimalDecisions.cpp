/*
 * Answers the questions that move an animal from one state to another. Several answers also
 * prepare the next state: they pick a chase target or goal, clear a timer or stop the agent.
 * Asking is therefore not free of effects, and the order of transitions in a state matters. The
 * distance tests need a chase target, so each checks for one before measuring.
 */
#include "game/world/animals/AnimalDecisions.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"
#include "game/world/animals/AnimalSenses.hpp"

namespace {

constexpr float kAngryTime = 2.0f;
constexpr float kWanderRadius = 10.0f;

bool OutsideChargeBand(const AICharacter& character) {
    return !character.WithinSecondaryAttackAreaDistance(character.DistanceToTarget());
}

}  // namespace

// Both the flag and the stored attacker are consumed, so one hit gives one yes. A boar hit without
// a known attacker keeps its present target; a deer answers yes but takes no target.
bool AnimalTakeDamage::Decide(AICharacter& character) const {
    if (!character.takeDamageRecently) return false;
    character.takeDamageRecently = false;
    if (character.IsBoar() && character.takenDamageFrom) character.chaseTarget = character.takenDamageFrom;
    character.takenDamageFrom = {};
    return true;
}

bool CabanSeeOrHearEnemy::Decide(AICharacter& character) const {
    AbstractDamagable* enemy = animal_senses::SeenEnemy(character);
    // Hearing is tried only when sight finds no enemy, so a seen enemy wins over a nearer one that
    // is merely heard.
    if (!enemy) enemy = animal_senses::HeardEnemy(character);
    if (!enemy) return false;
    character.chaseTarget = engine::Ref<AbstractDamagable>(enemy);
    return true;
}

bool CabanAngryIsOver::Decide(AICharacter& character) const {
    if (!character.isAngry || character.stateTimeElapsed < kAngryTime || !character.HasAliveTarget())
        return false;
    // Opens the way for a new charge: with the flag down, CabanCanSecondaryAttack can answer yes
    // and the next preparation restarts its timer.
    character.provideSecondaryAttack = false;
    character.ResetCooldownSecondaryAttack();
    return true;
}

// With the default band of 5.5 to 6.5, a live target 6 units away allows a charge and one 4 units
// away doesn't.
bool CabanCanSecondaryAttack::Decide(AICharacter& character) const {
    return !character.provideSecondaryAttack && character.HasAliveTarget() && !OutsideChargeBand(character);
}

bool CabanCanBreakSecondaryAttack::Decide(AICharacter& character) const {
    if (!character.chaseTarget) return true;
    // Off the mesh the answer is no, whatever the distance.
    return character.OnNavMesh() && OutsideChargeBand(character);
}

// Strictly greater, while CabanChaseComplete accepts the exact range: at a distance of 1.0 with
// range 1.0 the chase is complete and this answers no, so the two can't both hold.
bool CabanChaseOutOfRangeAttack::Decide(AICharacter& character) const {
    return character.HasAliveTarget() && character.OnNavMesh() &&
           character.DistanceToTarget() > character.stats.attackRange;
}

bool CabanChaseTargetFarAway::Decide(AICharacter& character) const {
    return !character.chaseTarget || character.DistanceToTarget() >= character.stats.chaseRange;
}

// The idle time starts at 0, so the first question passes at once; later ones wait for a random
// time between the two bounds, 30 to 60 seconds by default.
bool ChangePositionDecision::Decide(AICharacter& character) const {
    if (character.stateTimeElapsed < character.nextChangePosIdleTime) return false;
    const Torvane::AI::AIStats& stats = character.stats;
    character.nextChangePosIdleTime =
        engine::SharedRandom().Range(stats.minChangePosTime, stats.maxChangePosTime);
    const engine::Vector3 point = Torvane::AI::AIUtility::GetRandomPosOnNavigationMeshInSphere(
        character.transform().position(), kWanderRadius, engine::NavMesh::AllAreas);
    engine::NavMeshPath path;
    // A point without a complete path is dropped and a goal already set is kept. The answer is yes
    // in either case, so the next state may start without a new goal.
    if (character.agent && character.agent->CalculatePath(point, path) &&
        path.status() == engine::NavMeshPathStatus::PathComplete && !character.HasFollowTarget())
        character.SetFollow(point);
    return true;
}

namespace Torvane::AI::Decisions {

// A lost or dead target ends the chase without touching the goal or the agent; only reaching the
// target does that.
bool CabanChaseComplete::Decide(AICharacter& character) const {
    if (!character.HasAliveTarget()) return true;
    if (!character.OnNavMesh() || character.DistanceToTarget() > character.stats.attackRange) return false;
    character.ResetFollow();
    character.ToggleAgentMove(false);
    return true;
}

bool CabanLostChase::Decide(AICharacter& character) const {
    return !character.HasAliveTarget();
}

bool CabanCooldownIsOver::Decide(AICharacter& character) const {
    return character.timerCooldownSecondaryAttack >= character.stats.timerCooldownAfterSecondaryAttack;
}

bool CabanHitRunSuccesfull::Decide(AICharacter& character) const {
    if (!character.isHitRun) return false;
    // CabanCooldown adds to this timer, so the rest after a hit has to begin at zero.
    character.ResetCooldownSecondaryAttack();
    return true;
}

bool CabanTimePrepareSecondaryAttackIsUp::Decide(AICharacter& character) const {
    return character.timerSecondaryPrepare >= character.stats.timePrepareSecondaryAttack;
}

bool CabanMovementComplete::Decide(AICharacter& character) const {
    if (!character.OnNavMesh() || !character.followTransform) return false;
    const float distance =
        engine::Distance(character.followTransform->position(), character.agent->transform().position());
    // The agent may halt anywhere within its stopping distance, so waiting for an exact match
    // could last forever.
    if (distance > character.agent->stoppingDistance()) return false;
    character.ResetFollow();
    character.ToggleAgentMove(false);
    return true;
}

bool IsDead::Decide(AICharacter& character) const {
    // An animal without a damagable counts as alive.
    if (!character.Damagable || !character.Damagable->IsDead()) return false;
    // The animator's "Dead" flag marks a death already run.
    const engine::Animator* body = character.animator();
    if (body && !body->GetBool(AnimalAnimatorConstant::Dead)) character.OnDead();
    return true;
}

}  // namespace Torvane::AI::Decisions
