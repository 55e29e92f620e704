#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

#include <cstdint>

// What the player bought for pearls.
struct BoughtGameData {
    int32_t BoughtAdditionalSlots = 0;  // extra inventory cells, 0 to 10
};
DRIFTWOOD_FIELDS(BoughtGameData, BoughtAdditionalSlots)

// The saved record of the currency store ("Money.json"); its other members come with monetization.
struct MoneyData {
    BoughtGameData BoughtGame;
};
DRIFTWOOD_FIELDS(MoneyData, BoughtGame)

// The currency store ("Money.json").
class MoneyManager : public Torvane::z_SavableSingleton<MoneyManager, MoneyData> {};
