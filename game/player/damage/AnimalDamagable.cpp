/*
 * Applies hits to an animal's integer hit points. TakeDamage shows the blood and plays the sound
 * on the peer it runs on, then either forwards the hit to the view's owner or, where it applies,
 * adds the arrow effects, subtracts the table's points and tells the animal who struck it. A flat
 * hit takes the same fork but only subtracts.
 */
#include "game/player/damage/AnimalDamagable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/CreatureDamage.hpp"
#include "game/player/damage/DamageTables.hpp"
#include "game/player/damage/HitPoint.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/effects/ParticleManager.hpp"

const engine::RpcTableBase& AnimalDamagable::rpcTable() const {
    static const auto table = DamagableRpcTable<AnimalDamagable>();
    return table;
}

void AnimalDamagable::Awake() {
    AbstractDamagable::Awake();
    if (!AiCharacter) AiCharacter = GetComponentInParent<AICharacter>(true);
}

bool AnimalDamagable::IsDead() const {
    // A missing character counts as dead, which lets TakeDamage use AiCharacter unchecked after
    // this test.
    return !AiCharacter || AiCharacter->hp < 1;
}

void AnimalDamagable::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                                 const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (IsDead()) return;
    if (!hit_point::IsZero(hitPoint))
        if (ParticleManager* particles = ParticleManager::Instance()) particles->SpawnBlood(hitPoint, normal);
    creature_damage::PlayAt(AiCharacter->gameObject(), damage_tables::AnimalImpactSound(damageType));
    if (!AppliesHere()) {
        // Without an initiator there is no dealer id to send, so only the effects are shown.
        if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
        return;
    }
    creature_damage::ApplyArrowEffects(damageType, AiCharacter->GetComponentInChildren<BuffableEntity>(true),
                                       AiCharacter->GetComponentInChildren<BowArrowContainer>(true));
    // The result may be negative: 3 points less a metal spear's 10 leave -7, still dead for
    // IsDead.
    AiCharacter->hp -= damage_tables::AnimalHitOf(damageType);
    AiCharacter->OnTakeDamage(initiator);
}

void AnimalDamagable::TakeFlatDamage(float damage, DamageType damageType) {
    if (!AppliesHere()) {
        ForwardTakeFlatDamage(damage, damageType);
        return;
    }
    if (AiCharacter) AiCharacter->hp -= creature_damage::FlatHitPoints(damage, false);
}
