/*
 * Declares the shared PvP behaviour of spears and two concrete spears that differ only in the
 * damage type they pass to its constructor.
 */
#pragma once

#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/melee/PvPTargets.hpp"

namespace Torvane::Weapons {

// A spear's part in PvP rooms; its ordinary hit is the player's action dispatcher's.
class SpearWeapon : public PlayerBaseWeapon {
public:
    // Game time after which Update empties attackedObjects and clears readyAttack.
    float timeAttakedReset = 0.0f;
    PvPTargetList attackedObjects;
    // Stays true after the action is released, until the window expires, so a contact shortly
    // after a tap still counts.
    bool readyAttack = false;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnPvPTriggerEnter(engine::Collider& other) override;

protected:
    explicit SpearWeapon(AbstractDamagable::DamageType damageType) : damageType_(damageType) {}
    void Update() override;

private:
    AbstractDamagable::DamageType damageType_;
};

}  // namespace Torvane::Weapons

class Spear final : public Torvane::Weapons::SpearWeapon {
public:
    Spear() : SpearWeapon(AbstractDamagable::DamageType::Spear) {}
};

class MetalSpear final : public Torvane::Weapons::SpearWeapon {
public:
    MetalSpear() : SpearWeapon(AbstractDamagable::DamageType::MetalSpear) {}
};
