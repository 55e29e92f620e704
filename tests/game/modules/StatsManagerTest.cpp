/*
 * Checks that StatsManager unlocks achievements when counters reach their thresholds, and that its
 * saved table reads back, even when entries are damaged. An unlock goes from StatsManager through
 * GameServicesManager to the recorder, which keeps the types in order. SetUp therefore puts the
 * recorder and the services in place before it initialises the statistics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using namespace Kestrix::Utils;
using enum AchievementType;

// Keeps what it is asked to unlock.
class UnlockRecorder final : public SocialManagerBase {
public:
    std::vector<AchievementType> unlocked;

    bool IsInitialized() const override { return true; }
    void Auth(const std::vector<LeaderboardData>&, const std::vector<AchievementData>&,
              AchievementCallback success, AchievementCallback) override {
        // Reports inside Auth itself, which lets SetUp expect a finished services Init without
        // stepping the app.
        Report(success);
    }
    bool IsAuthenticated() const override { return true; }
    void UnlockAchievement(AchievementType type) override { unlocked.push_back(type); }
};

class StatsManagerTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        app().MakeCurrent();
        if (!Torvane::z_SaveStore::initialised()) Torvane::z_SaveStore::Init();
        engine::SceneObject& object = engine::SceneObject::Create("GameServices");
        // Added before GameServicesManager runs Init, so that it is the manager found on the
        // object.
        recorder_ = &object.AddComponent<UnlockRecorder>();
        GameServicesManager& services = object.AddComponent<GameServicesManager>();
        ASSERT_TRUE(services.Init().IsCompletedSuccessfully());
        stats_ = &engine::SceneObject::Create("Stats").AddComponent<StatsManager>();
        ASSERT_TRUE(stats_->Init().IsCompletedSuccessfully());
    }
    // What `step` unlocks.
    std::vector<AchievementType> Unlocked(const std::function<void()>& step) {
        // Clears first, so unlocks from earlier steps or from setting a counter up do not count.
        recorder_->unlocked.clear();
        step();
        return recorder_->unlocked;
    }

    UnlockRecorder* recorder_ = nullptr;
    StatsManager* stats_ = nullptr;
};

TEST_F(StatsManagerTest, CountersCrossingTheirThresholdsUnlockByTheirRowsKind) {
    using Unlocks = std::vector<AchievementType>;
    // A single jump to 60 unlocks three achievements, in this exact order, while level 25 below
    // unlocks just one.
    EXPECT_EQ(Unlocked([] { StatsManager::UpdateStat(StatisticsId::DaysSurvived, 60); }),
              (Unlocks{MASTER_SURVIVOR, ADVANCED, BEGINNER}));
    EXPECT_EQ(Unlocked([] { StatsManager::UpdateStat(StatisticsId::LevelReached, 25); }),
              (Unlocks{ENLIGHTENED}));
    StatsManager::UpdateStat(StatisticsId::FishCatch, 24);
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::FishCatch, 1); }), (Unlocks{FISHERMAN}));
    // Setting 8 and adding 1 gives 9, which unlocks nothing; the next 1 makes 10 and unlocks.
    StatsManager::UpdateStat(StatisticsId::LootedTransportCargo, 8);
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::LootedTransportCargo, 1); }), Unlocks{});
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::LootedTransportCargo, 1); }),
              (Unlocks{LOOT_TRANSPORT_CARGO_10}));
    // Adding 0 still runs the check: this counter unlocks at zero, whereas TraveledIsland below
    // does not.
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::SharkKilled, 0); }),
              (Unlocks{KILLER_HUNTER}));
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::FireExtinguish, 5); }),
              (Unlocks{FIRE_FIGHTER, FIREMAN}));
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::TraveledIsland, 0); }), Unlocks{})
        << "below the lowest threshold nothing is unlocked";
    EXPECT_EQ(Unlocked([] { StatsManager::AddStat(StatisticsId::None, 3); }), Unlocks{});
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), 25);
}

TEST_F(StatsManagerTest, EveryIdentifierStartsAtZeroAndTheSavedTableReadsBack) {
    EXPECT_EQ(StatsManager::statistics().size(), 17u) << "every identifier, None included";
    StatsManager::AddStat(StatisticsId::FishCatch, 5);
    StatsManager::Save();
    // Changes the value after the save, so reading 5 again shows that Init loads the saved table.
    StatsManager::UpdateStat(StatisticsId::FishCatch, 0);
    ASSERT_TRUE(stats_->Init().IsCompletedSuccessfully());
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), 5);
}

TEST_F(StatsManagerTest, StoredEntriesAreReadDefensively) {
    struct Row {
        const char* stored;
        int32_t fish;
        int32_t days;
    };
    // Key 1 is FishCatch and key 2 is DaysSurvived. Unknown keys such as 99 and -1 are ignored,
    // and a text value, or 5000000000, which is above the int32_t maximum of 2147483647, leaves
    // just that counter at 0. Text that is not a JSON object leaves both at 0, even after an
    // earlier row loaded other values.
    for (const Row& row :
         {Row{R"({"1":5,"2":7})", 5, 7}, Row{R"({"1":5,"99":3,"2":"x","-1":1})", 5, 0},
          Row{R"({"1":5000000000,"2":4})", 0, 4}, Row{R"([1,2])", 0, 0}, Row{"not json", 0, 0}}) {
        Torvane::z_SaveStore::Save(std::string_view(row.stored), StatsManager::StatisticKey);
        ASSERT_TRUE(stats_->Init().IsCompletedSuccessfully());
        EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), row.fish) << row.stored;
        EXPECT_EQ(StatsManager::GetValue(StatisticsId::DaysSurvived), row.days) << row.stored;
        EXPECT_EQ(StatsManager::statistics().size(), 17u) << row.stored;
    }
}

}  // namespace
