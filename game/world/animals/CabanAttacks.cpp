/*
 * Performs the boar's two attacks, the timed bite and the charge. Both collect the damagables in
 * reach through the character and hand them to one helper that deals the damage in the animal's
 * name. The bite is paced by `attackTime`, whereas the charge checks for victims on every think
 * step. The charge relies on the preparation having cleared the goal, and it leaves `isHitRun` set
 * for the decision that ends it.
 */
#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AnimalActions.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"

namespace {

using Constant = AnimalAnimatorConstant;
using DamageType = AbstractDamagable::DamageType;

// How far beyond the target a charge aims, in multiples of the distance to it.
constexpr float kChargeOvershoot = 6.0f;

void HitAll(AICharacter& character, const std::vector<AbstractDamagable*>& victims, DamageType type) {
    const engine::Vector3 none{0.0f};
    for (AbstractDamagable* victim : victims)
        if (victim) victim->TakeDamage(type, character.Damagable.get(), none, none);
}

}  // namespace

namespace Torvane::AI::Actions {

void CabanDoAttack::Act(AICharacter& character) const {
    character.attackTime += engine::App::Current().time().deltaTime();
    // With a rate of 1.0 and steps of 0.4 seconds the timer reads 0.4, 0.8, then 1.2, and the
    // third step bites. The surplus 0.2 is discarded, so bites are never closer together than the
    // rate.
    if (character.attackTime <= character.stats.attackRate) return;
    character.attackTime = 0.0f;
    Fire(character);
}

void CabanDoAttack::Fire(AICharacter& character) {
    if (character.IsBoar()) character.PlaySound(z_SoundConst::Event::Enemies_npc_boar_attack);
    const std::vector<AbstractDamagable*> victims = character.GetObjectsForDamage();
    // The sound has already played, but without a victim there is no bite animation.
    if (victims.empty()) return;
    if (engine::Animator* body = character.animator()) {
        // The type is set before the trigger, so the attack animation starts with the variant just
        // drawn.
        body->SetFloat(Constant::Primary_Attack_Type, static_cast<float>(engine::SharedRandom().Range(0, 2)));
        body->SetTrigger(Constant::Primary_Attack);
    }
    HitAll(character, victims, DamageType::CabanAttack);
}

void CabanRunSecondaryAttack::Act(AICharacter& character) const {
    engine::Animator* body = character.animator();
    if (body) {
        if (body->GetBool(Constant::Angry)) body->SetBool(Constant::Angry, false);
        if (body->GetBool(Constant::Secondary_Attack_Prepare))
            body->SetBool(Constant::Secondary_Attack_Prepare, false);
    }
    // The aim is fixed once per charge, so a target that steps aside isn't followed. With the
    // animal at 0 and the target at 6 on one axis, the point is 6 + 6 * 6 = 42, then fitted to the
    // mesh; the charge thus runs through the target instead of stopping at it.
    if (!character.HasFollowTarget() && character.chaseTarget) {
        const engine::Vector3 animal = character.transform().position();
        const engine::Vector3 target = character.TargetPosition();
        character.SetFollow(Torvane::AI::AIUtility::GetPosOnNavigationMesh(
            target + kChargeOvershoot * (target - animal), engine::NavMesh::AllAreas));
    }
    character.SetNewSpeed(character.stats.runSpeed);
    character.ToggleAgentMove(true);
    if (character.agent && character.followTransform)
        character.agent->SetDestination(character.followTransform->position());
    // Nothing remembers earlier victims, so one that stays in reach is hit again on the next step.
    const std::vector<AbstractDamagable*> victims = character.GetObjectsForDamage();
    if (victims.empty()) return;
    if (body) body->SetTrigger(Constant::Secondary_Attack_Run);
    // CabanHitRunSuccesfull reads this flag to end the charge and start the rest.
    character.isHitRun = true;
    HitAll(character, victims, DamageType::CabanSecondaryAttack);
}

}  // namespace Torvane::AI::Actions
