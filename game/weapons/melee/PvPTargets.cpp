/*
 * Turns a trigger contact between a weapon and another player into one damage call, using a list
 * the caller owns and clears to end a window. The result is true only when damage was dealt, which
 * lets the caller wear the weapon for real hits alone.
 */
#include "game/weapons/melee/PvPTargets.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

bool HitPvPTarget(PlayerBaseWeapon& weapon, PvPTargetList& attackedObjects, engine::Collider& other,
                  AbstractDamagable::DamageType damageType) {
    ::Player* owner = weapon.PlayerOwner();
    ::Player* target = other.GetComponentInParent<::Player>(true);
    if (!owner || !target) return false;
    auto* own = owner->GetComponentInChildren<PlayerDamagable>(true);
    auto* hurt = target->GetComponentInChildren<PlayerDamagable>(true);
    if (!hurt || hurt == own) return false;
    engine::SceneObject& object = other.gameObject();
    // The list is keyed by the touched collider's object, not by the player it belongs to.
    if (std::any_of(attackedObjects.begin(), attackedObjects.end(),
                    [&](const engine::Ref<engine::SceneObject>& listed) { return listed.get() == &object; }))
        return false;
    attackedObjects.emplace_back(object);
    const engine::Vector3 from = weapon.transform().position();
    // The closest point on the collider stands in for a contact point, and the direction runs from
    // weapon to target without being normalised: from (0,1,0) to (0,1,2) it is (0,0,2).
    hurt->TakeDamage(damageType, own, other.ClosestPoint(from), other.transform().position() - from);
    return true;
}

}  // namespace Torvane::Weapons
