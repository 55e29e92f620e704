#pragma once

#include <vector>

#include "game/items/ItemPickable.hpp"
#include "game/world/ItemRandomReward.hpp"

// A Christmas sock on an island: rewards rolled by the island's generator, claimed from the master.
class ChristmasSockPickable : public ItemPickable {
public:
    std::vector<ItemRandomReward> InputItems;
    std::vector<ItemReward> rewards;  // the generated ones

    // One cell per entry, each with its rolled reward; sent to the other peers.
    std::vector<ItemReward> GenerateLoot();

    void OnPickUp(Player& player) override;
    // Received contents all empty: the sock goes here too.
    void OnUpdateSlotModel() override;
};
