#pragma once

#include <cstdint>

#include "game/items/IslandResourcePickable.hpp"

// A rock worked with a pick axe: its hit points fall with each hit, and its loot is taken at
// once, or when it dies by a hit that picks it up. Shares the island resource's equipment test
// and removal.
class MineralPickable : public IslandResourcePickable {
public:
    float HP = 100.0f;
    int32_t minCount = 1;
    int32_t maxCount = 1;
    int32_t rolledCount = 0;
    bool pickedUp = false;  // the loot has been taken

    Torvane::Island::ItemReward GenerateLoot() override;
    void SetInternalId(int32_t id) override;

    // Loses the damage; at 0 or less, with `pickupOnDeath`, the loot is taken.
    void OnTakenDamage(int32_t countDamage, bool pickupOnDeath);
    bool IsDead() const { return HP <= 0.0f; }
    // Takes the loot at once; what does not fit of the first cell drops in front of the player.
    void OnPickUp();
    void OnPickUp(Player& /*player*/) override { OnPickUp(); }

protected:
    void Awake() override;
};
