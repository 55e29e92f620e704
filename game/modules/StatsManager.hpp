#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Enum.hpp"
#include "engine/tasks/Task.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

#define STATISTICS_IDS(X)       \
    X(None, 0)                  \
    X(FishCatch, 1)             \
    X(DaysSurvived, 2)          \
    X(ItemCreated, 3)           \
    X(FoodCoocked, 4)           \
    X(WatermakerDone, 5)        \
    X(LevelReached, 6)          \
    X(SharkKilled, 7)           \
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

// The player's lifetime statistics counters, per app, and the achievements their thresholds
// unlock through the game services facade. The counters are written with every full save and at
// quit, under `StatisticKey`, as a map of the identifier's number to the count.
class StatsManager : public Kestrix::Utils::SimpleSingleton<StatsManager> {
public:
    static constexpr std::string_view StatisticKey = "Saves/statistics?tag=stats&encrypt=true";

    // Loads the counters; every identifier missing from the store starts at 0.
    engine::Task<> Init();

    // counter += value, then the threshold check with the new value; saves nothing.
    static void AddStat(StatisticsId id, int32_t addValue);
    // counter = value, then the threshold check; saves nothing.
    static void UpdateStat(StatisticsId id, int32_t statChange);
    static int32_t GetValue(StatisticsId id);
    static void DeleteAllStatistics();
    // Writes the table; nothing before Init has read the stored one.
    static void Save();

    static const std::map<StatisticsId, int32_t>& statistics();

protected:
    void OnApplicationQuit() override { Save(); }
};
