#pragma once

#include <vector>

#include "game/items/ItemPickable.hpp"
#include "game/world/rewards/RandomRewards.hpp"

// A Christmas sock on an island: rewards rolled by the island's generator, claimed from the master.
class ChristmasSockPickable : public ItemPickable {
public:
    std::vector<Torvane::Island::ItemRandomReward> InputItems;
    std::vector<Torvane::Island::ItemReward> rewards;  // the generated ones

    // One cell per entry, each with its rolled reward; sent to the other peers.
    std::vector<Torvane::Island::ItemReward> GenerateLoot();

    void OnPickUp(Player& player) override;
    // Received contents all empty: the sock goes here too.
    void OnUpdateSlotModel() override;
};
