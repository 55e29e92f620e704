#pragma once

#include "engine/core/Event.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

#include <cstdint>
#include <map>
#include <optional>

// What the player bought for pearls, and the pearl balance.
struct BoughtGameData {
    int32_t Money = 0;                  // pearls
    int32_t BoughtAdditionalSlots = 0;  // extra inventory cells, 0 to 10
};
DRIFTWOOD_FIELDS(BoughtGameData, Money, BoughtAdditionalSlots)

// The saved record of the currency store ("Money.json"); its other members come with monetization.
struct MoneyData {
    BoughtGameData BoughtGame;
};
DRIFTWOOD_FIELDS(MoneyData, BoughtGame)

// The currency store ("Money.json"). Every change of the balance is saved at once; with
// `invokeListener` the change is announced with the new balance.
class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, MoneyData> {
public:
    static engine::Event<int32_t>& PearlChanged();

    int32_t GetMoneyPearl() { return model().BoughtGame.Money; }
    bool HasMoneyPearl(int32_t count) { return GetMoneyPearl() >= count; }
    void AddMoneyPearl(int32_t count, bool invokeListener);
    // The balance does not go below 0.
    void ClaimMoneyPearl(int32_t count, bool invokeListener);

    // Prices in pearls of the extra inventory cells and of the item packs by type.
    int32_t inventorySlotBasicPrice = 320;
    int32_t inventorySlotPricePerSlot = 160;
    std::map<ItemPackType, int32_t> packPrices;
    // The pearl price of the next extra cell.
    int32_t GetInventorySlotUnlockPrice() {
        return inventorySlotBasicPrice + model().BoughtGame.BoughtAdditionalSlots * inventorySlotPricePerSlot;
    }
    // The price of the pack of the type; none without such a pack.
    std::optional<int32_t> GetPackPrice(ItemPackType type) const {
        const auto found = packPrices.find(type);
        return found == packPrices.end() ? std::nullopt : std::optional<int32_t>(found->second);
    }

private:
    void SetPearls(int32_t pearls, bool invokeListener);
};
