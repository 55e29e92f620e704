#pragma once

#include <cstdint>

#include "game/items/BasePickable.hpp"

// A rock worked with a pick axe: its hit points fall with each hit, and its loot is taken when it
// dies by a hit that picks it up.
class MineralPickable : public BasePickable {
public:
    float HP = 100.0f;
    bool pickedUp = false;  // the loot has been taken

    // Loses the damage; at 0 or less, with `pickupOnDeath`, the loot is taken.
    void OnTakenDamage(int32_t countDamage, bool pickupOnDeath) {
        HP -= static_cast<float>(countDamage);
        if (IsDead() && pickupOnDeath) OnPickUp();
    }
    bool IsDead() const { return HP <= 0.0f; }
    // The loot's pickup comes with the island resources.
    void OnPickUp() { pickedUp = true; }
};
