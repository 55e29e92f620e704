#pragma once

#include <functional>
#include <vector>

#include "game/items/ChristmasTreeGift.hpp"
#include "game/items/ItemPickable.hpp"

// A gift under a Christmas tree: filled by its owner, hidden once emptied and filled again later.
class ChristmasTreePickable : public ItemPickable {
public:
    using OnPickup = std::function<void(bool allTaken, const std::vector<SlotModel_t>& remaining)>;

    ChristmasTreeGift gift;  // set on the template
    OnPickup onPickup;
    bool IsTakenShellPearl = false;  // kept for the gift's owner

    // Stores the callback, takes the records as contents and shows the gift.
    void Init(const std::vector<SlotModel_t>& records, OnPickup callback);

    void OnPickUp(Player& player) override;
    // Hides the gift.
    void CallDestroy() override;
    void OnUpdateSlotModel() override;
};
