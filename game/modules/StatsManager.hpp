#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/tasks/Task.hpp"

#define STATISTICS_IDS(X)       \
    X(FishCatch, 1)             \
    X(DaysSurvived, 2)          \
    X(ItemCreated, 3)           \
    X(FoodCoocked, 4)           \
    X(WatermakerDone, 5)        \
    X(SharkKilled, 7)           \
    X(LevelReached, 6)          \
    X(DieFromShark, 8)          \
    X(SignalPistolEarned, 9)    \
    X(SosSignals, 10)           \
    X(LootedTransportCargo, 11) \
    X(SharkMeatEated, 12)       \
    X(TraveledIsland, 13)       \
    X(TreasureChestOpened, 14)  \
    X(BuyTrades, 15)            \
    X(FireExtinguish, 16)
DRIFTWOOD_ENUM(StatisticsId, int32_t, STATISTICS_IDS)
#undef STATISTICS_IDS

// The statistics counters, per app; they start empty until the statistics themselves arrive.
class StatsManager {
public:
    static engine::Task<> Init() { co_return; }
    static void AddStat(StatisticsId id, int32_t count);
    static void UpdateStat(StatisticsId id, int32_t value);
    static int32_t GetStat(StatisticsId id);
};
