#pragma once

#include "game/items/ItemType.hpp"

class Player;

// The held weapon's state that sets its reach.
struct HeldWeaponForces {
    float bowForce = 0.0f;
    float crossbowMaxForce = 0.0f;
    float throwingAxeForce = 0.0f;
};

// The reach of a PvP weapon; -1 for an item with no range check.
float PvPAttackDistance(Torvane::ItemType item, const HeldWeaponForces& forces);
// The reach of what the player's active hotbar cell holds.
float PvPAttackDistance(const Player& player);
