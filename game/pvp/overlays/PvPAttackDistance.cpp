/*
 * Gives the held item a reach: a fixed number for the melee weapons, a share of the force for the
 * bow, crossbow and throwing axe, and -1 for the rest. The player overload collects the forces and
 * passes them to the item overload.
 */
#include "game/pvp/overlays/PvPAttackDistance.hpp"

#include <algorithm>

#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"

using Torvane::ItemType;

float PvPAttackDistance(ItemType item, const HeldWeaponForces& forces) {
    switch (item) {
        case ItemType::Spear:
            return 1.5f;
        case ItemType::MetalSpear:
        case ItemType::Katana:
            return 1.75f;
        case ItemType::Bow:
            // The floor applies below a force of 1.25; a force of 10 gives 4. Without it a force
            // of 0 would give a reach of 0, which the crosshair takes as no range check.
            return std::max(forces.bowForce * 0.4f, 0.5f);
        case ItemType::Crossbow:
            return forces.crossbowMaxForce * 0.4f;
        case ItemType::Knukle:
            return 0.75f;
        case ItemType::Mace:
            return 1.0f;
        case ItemType::ThrowingAxe:
            return forces.throwingAxeForce * 0.5f;
        case ItemType::Whip:
            return 2.75f;
        default:
            return -1.0f;
    }
}

float PvPAttackDistance(const Player& player) {
    const ActiveItem* active = player.Inventory ? player.Inventory->activeSlot.get() : nullptr;
    if (!active || !active->slotModel) return -1.0f;
    HeldWeaponForces forces;
    // A weapon component the player lacks leaves its force at 0.
    if (player.bow) forces.bowForce = player.bow->force;
    if (player.crossbow) forces.crossbowMaxForce = player.crossbow->maxForce;
    if (player.throwingAxe) forces.throwingAxeForce = player.throwingAxe->forceThrow;
    return PvPAttackDistance(active->slotModel->GetItemType(), forces);
}
