/*
 * Applies typed and flat hits to a shark's integer hit points. Both hit methods ask AppliesHere
 * first: on a no, the hit is passed on and nothing is subtracted; on a yes, the points drop, to 0
 * at the lowest, and OnTakenDamage then runs on the shark.
 */
#include "game/player/damage/SharkDamagable.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/CreatureDamage.hpp"
#include "game/player/damage/DamageTables.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/Shark.hpp"
#include "game/world/effects/ParticleManager.hpp"

const engine::RpcTableBase& SharkDamagable::rpcTable() const {
    static const auto table = DamagableRpcTable<SharkDamagable>();
    return table;
}

void SharkDamagable::Awake() {
    AbstractDamagable::Awake();
    if (!Shark) Shark = GetComponentInParent<::Shark>(true);
}

bool SharkDamagable::IsDead() const {
    // A missing shark counts as dead, so callers need no separate check for it.
    return !Shark || Shark->currentHP < 1;
}

void SharkDamagable::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                                const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    // Comes before the AppliesHere check, so the blood also shows where the hit is merely
    // forwarded.
    if (ParticleManager* particles = ParticleManager::Instance()) particles->SpawnBlood(hitPoint, normal);
    if (!AppliesHere()) {
        // Forwarding takes the initiator by reference, so a hit without one is dropped here.
        if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
        return;
    }
    if (!Shark) return;
    creature_damage::PlayAt(Shark->gameObject(), damage_tables::SharkImpactSound(damageType));
    creature_damage::ApplyArrowEffects(damageType, Shark->GetComponentInChildren<BuffableEntity>(true),
                                       Shark->GetComponentInChildren<BowArrowContainer>(true));
    // With 30 points left, a hit of 45 gives max(0, -15) = 0. The subtraction must precede
    // OnTakenDamage, which would otherwise run on the old points.
    Shark->currentHP =
        std::max(0, Shark->currentHP - damage_tables::SharkHitOf(damageType, Shark->currentHP));
    Shark->OnTakenDamage();
}

void SharkDamagable::TakeFlatDamage(float damage, DamageType damageType) {
    if (!AppliesHere()) {
        ForwardTakeFlatDamage(damage, damageType);
        return;
    }
    if (!Shark) return;
    Shark->currentHP = std::max(0, Shark->currentHP - creature_damage::FlatHitPoints(damage, true));
    Shark->OnTakenDamage();
}
