/*
 * Checks how the local player's health, food, water and experience change, and how they are tuned
 * from remote text, streamed and saved. Each test sets fields on the player's own stats component,
 * lets the app step or calls a method, then reads the same fields back. The rates and the
 * experience table are assets reached through that component, and the rates asset is shared
 * between players, so a change made through one player shows in another. Experience arrives by two
 * paths that differ at the top level and under the unlock option: AddExp for local gains and
 * RPC_AddExpLocalPlayer for shared ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/serial/Record.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/stats/PlayerStats.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;

// The local player in play with the content's rates and experience table, in a world whose
// options each test sets.
class CharacterStatsTest : public PlayerTestWorld {
protected:
    // The survival options are in place before the step, so the first frame the test world runs
    // with the save component already uses them. A test that needs other options changes
    // save_.GameConfig afterwards.
    CharacterStatsTest()
        : save_(engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>()), stats_(*player_.Stats) {
        save_.GameConfig = SurvivalGameConfig();
        app().Step(1);
    }

    // Health gained over one second of play, with food and water held where they are.
    float HealthPerSecond(float health, float food, float water) {
        // All three bars are written on every call, so one case cannot leak into the next. The
        // result is a difference, so a drain comes out negative.
        stats_.currentHealth = health;
        stats_.currentFood = food;
        stats_.currentWater = water;
        app().StepSeconds(1.0f);
        return stats_.currentHealth - health;
    }

    // Both are references to components that live on scene objects; the fixture does not own them.
    // Members initialise in this order, so the save component exists before the stats are looked
    // up.
    SaveLoadManager& save_;
    CharacterStats& stats_;
};

// Food and water contribute separately. With food 0.8 and water 0.6 the gain is 0.0028 a second;
// lowering food to 0.7 leaves 0.0012 and lowering water to 0.4 leaves 0.0016, and these two parts
// add up to the full rate. Health already at 1 gains nothing even with both bars full.
TEST_F(CharacterStatsTest, AFullStomachRegeneratesHealthOutsidePvPOnly) {
    save_.GameConfig.HungryThirst = false;
    struct Case {
        bool pvp;
        float health, food, water;
        float perSecond;
    };
    for (const Case& c : {Case{false, 0.5f, 0.8f, 0.6f, 0.0028f}, Case{true, 0.5f, 0.8f, 0.6f, 0.0f},
                          Case{false, 0.5f, 0.7f, 0.6f, 0.0012f}, Case{false, 0.5f, 0.8f, 0.4f, 0.0016f},
                          Case{false, 1.0f, 1.0f, 1.0f, 0.0f}}) {
        stats_.isPvP = c.pvp;
        // The tolerance must stay well below 0.0004, the gap between the food part and the water
        // part, or the cases could no longer be told apart.
        EXPECT_NEAR(HealthPerSecond(c.health, c.food, c.water), c.perSecond, 1e-4f)
            << "pvp " << c.pvp << ", food " << c.food << ", water " << c.water;
    }
}

// Each empty bar costs deathSpeed once: both at 0 give twice the rate, while water at 0.3 leaves
// only the food share. Stage -1 stands for play outside the tutorial; at stage 3 the same empty
// bars cost nothing.
TEST_F(CharacterStatsTest, StarvationDrainsDeathSpeedPerEmptyBarButNotInTheTutorial) {
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    const float deathSpeed = stats_._playerStats->deathSpeed;
    // With a rate of 0 every expected value would be 0 and the cases would prove nothing.
    ASSERT_GT(deathSpeed, 0.0f);
    struct Case {
        int tutorialStage;
        float food, water;
        float perSecond;
    };
    for (const Case& c : {Case{-1, 0.0f, 0.0f, -2.0f * deathSpeed}, Case{-1, 0.0f, 0.3f, -deathSpeed},
                          Case{3, 0.0f, 0.0f, 0.0f}}) {
        tutorial.SetTutorialStage(c.tutorialStage);
        EXPECT_NEAR(HealthPerSecond(0.5f, c.food, c.water), c.perSecond, 1e-4f)
            << "tutorial stage " << c.tutorialStage << ", water " << c.water;
    }
}

TEST_F(CharacterStatsTest, HungerAndThirstDrainWithoutStoppingAtZero) {
    // The rates are raised far above normal so that half a second is enough: water goes from 0.5
    // to 0.5 - 0.5 * 0.5 = 0.25. Food would reach -0.24 if it kept draining, so the bound of -0.05
    // shows that draining ends once the bar is below 0.
    stats_._playerStats->hungerSpeed = 0.5f;
    stats_._playerStats->thirstSpeed = 0.5f;
    stats_.currentFood = 0.01f;
    stats_.currentWater = 0.5f;
    app().StepSeconds(0.5f);
    EXPECT_LT(stats_.currentFood, 0.0f) << "the last step takes food below 0";
    EXPECT_GT(stats_.currentFood, -0.05f) << "and then it stops draining";
    EXPECT_NEAR(stats_.currentWater, 0.25f, 0.02f);
}

// The gain covers the need of level 24, the whole need of level 25 and 10 more. Only the first
// need is subtracted, so the player stands at level 25 with more experience than that level asks
// for, and the event fires once.
TEST_F(CharacterStatsTest, OneGainRaisesAtMostOneLevelAndLevelTwentyFiveKeepsNoLocalExperience) {
    const PlayerLevels& levels = *stats_.playerLevelsData;
    stats_.SetPlayerLevel(24, false);
    // The need is set by hand to match the level, because the gain below is computed from
    // expToLvl.
    stats_.expToLvl = static_cast<float>(levels.GetExpToLevel(24));
    std::vector<int32_t> raised;
    CharacterStats::PlayerLevelChanged().Subscribe([&](int32_t level) { raised.push_back(level); });

    const float twoLevels = stats_.expToLvl + static_cast<float>(levels.GetExpToLevel(25)) + 10.0f;
    stats_.AddExp(twoLevels);
    EXPECT_EQ(stats_.lvl, 25);
    EXPECT_FLOAT_EQ(stats_.currentExp, twoLevels - static_cast<float>(levels.GetExpToLevel(24)));
    EXPECT_FLOAT_EQ(stats_.expToLvl, static_cast<float>(levels.GetExpToLevel(25)));
    EXPECT_EQ(raised, std::vector<int32_t>{25});
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::LevelReached), 25);

    // Even a small local gain wipes the large remainder left by the first one, rather than adding
    // to it.
    stats_.AddExp(AddExpType::CraftItem, 1);
    EXPECT_EQ(stats_.currentExp, 0.0f) << "local gains at the top level set experience to 0";
}

// A shared gain at level 25 still counts towards the need. Need - 1 leaves the bar unfilled; 11
// more passes the need by 10, so the need is subtracted, 10 remains and barIsFull is set, with the
// level unchanged and no level event.
TEST_F(CharacterStatsTest, SharedGainsAtTheTopLevelAccumulateAndRepeatTheLevelUpWithoutARaise) {
    stats_.SetPlayerLevel(25, false);
    stats_.expToLvl = static_cast<float>(stats_.playerLevelsData->GetExpToLevel(25));
    stats_.currentExp = 0.0f;
    int raised = 0;
    CharacterStats::PlayerLevelChanged().Subscribe([&](int32_t) { ++raised; });

    stats_.RPC_AddExpLocalPlayer(stats_.expToLvl - 1.0f);
    EXPECT_FALSE(stats_.barIsFull);
    stats_.RPC_AddExpLocalPlayer(11.0f);
    EXPECT_EQ(stats_.lvl, 25);
    EXPECT_FLOAT_EQ(stats_.currentExp, 10.0f);
    EXPECT_TRUE(stats_.barIsFull) << "the level-up is shown again";
    EXPECT_EQ(raised, 0);

    // A non-finite gain has to be refused before the addition, since one NaN or infinity would
    // stay in the total through all later gains.
    for (const float bad :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        stats_.RPC_AddExpLocalPlayer(bad);
        EXPECT_FLOAT_EQ(stats_.currentExp, 10.0f);
    }
    EXPECT_TRUE(log().Contains("not finite", engine::LogLevel::Warning));
    stats_.RPC_AddExpLocalPlayer(-4.0f);
    EXPECT_FLOAT_EQ(stats_.currentExp, 6.0f) << "a negative shared gain is taken";
}

// Alone, two actions give the full 2 * perAction. With three players the amount is divided by 3
// and multiplied by 1.8, so an action worth 10 gives 20 alone and 12 in company.
TEST_F(CharacterStatsTest, ActionExperienceIsSplitAmongThePlayersAndBoostedInCompany) {
    const float perAction =
        static_cast<float>(stats_.playerLevelsData->GetExpForAction(AddExpType::CraftItem));
    ASSERT_GT(perAction, 0.0f);
    stats_.AddExp(AddExpType::CraftItem, 2);
    EXPECT_FLOAT_EQ(stats_.currentExp, 2.0f * perAction) << "alone";

    // Gains accumulate, so the total is cleared before each new measurement.
    stats_.currentExp = 0.0f;
    MakeOtherPlayer();
    MakeOtherPlayer();
    stats_.AddExp(AddExpType::CraftItem, 2);
    EXPECT_FLOAT_EQ(stats_.currentExp, 2.0f * perAction / 3.0f * 1.8f) << "three players";

    stats_.currentExp = 0.0f;
    stats_.AddExp(AddExpType::None, 5);
    EXPECT_EQ(stats_.currentExp, 0.0f) << "an action without an entry gives nothing";
}

// The option stops both AddExp overloads, by action and by amount, but not RPC_AddExpLocalPlayer.
TEST_F(CharacterStatsTest, AWorldWithAllLevelsUnlockedGivesNoLocalExperience) {
    save_.GameConfig.UnlockAllLevels = true;
    stats_.AddExp(AddExpType::CraftItem, 3);
    stats_.AddExp(50.0f);
    EXPECT_EQ(stats_.currentExp, 0.0f);
    stats_.RPC_AddExpLocalPlayer(5.0f);
    EXPECT_EQ(stats_.currentExp, 5.0f) << "gains shared by others still arrive";
}

TEST_F(CharacterStatsTest, TheExperienceTableGivesOneBeyondItsEnd) {
    const PlayerLevels& levels = *stats_.playerLevelsData;
    EXPECT_EQ(levels.GetExpToLevel(1), 100);
    EXPECT_GT(levels.GetExpToLevel(25), 1) << "the top level's need is authored";
    // Levels outside the table on either side, negative ones included, yield 1 instead of reading
    // past the list.
    for (const int32_t level : {26, 1000, -1}) EXPECT_EQ(levels.GetExpToLevel(level), 1) << level;
}

// Each bad text goes to both assets: one is not JSON, one is a list with a wrong element, one an
// object with a wrong field type. The list starts with a valid number, so an unchanged table also
// shows that nothing is applied in part.
TEST_F(CharacterStatsTest, RemoteTuningThatIsNotTheExpectedJsonKeepsTheCurrentValues) {
    PlayerStats& rates = *stats_._playerStats;
    PlayerLevels& levels = *stats_.playerLevelsData;
    const float deathSpeed = rates.deathSpeed;
    // This is a copy, because the sync changes the table in place and a reference would follow it.
    const std::vector<int32_t> table = levels.levelsExpNeed;
    for (const std::string bad : {"not json", R"([1, "two"])", R"({"deathSpeed": "fast"})"}) {
        RemoteConfig::SetVariables({{"PlayerStats", bad}, {"Player_Levels", bad}});
        rates.SyncWithRemoteServer();
        levels.SyncWithRemoteServer();
        EXPECT_EQ(rates.deathSpeed, deathSpeed) << bad;
        EXPECT_EQ(levels.levelsExpNeed, table) << bad;
    }
    EXPECT_TRUE(log().Contains("PlayerStats", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("PlayerLevels", engine::LogLevel::Error));

    RemoteConfig::SetVariables(
        {{"PlayerStats", R"({"deathSpeed":0.5,"hungerSpeed":0.25})"}, {"Player_Levels", "[0, 7, 9]"}});
    rates.SyncWithRemoteServer();
    levels.SyncWithRemoteServer();
    EXPECT_EQ(rates.deathSpeed, 0.5f);
    EXPECT_EQ(rates.hungerSpeed, 0.25f);
    EXPECT_EQ(levels.levelsExpNeed, (std::vector<int32_t>{0, 7, 9}));
}

// The switch writes its rates into the shared asset, and creating any further player loads the
// asset's default text over them. Hunger that was switched off for one player therefore runs again
// once another is made.
TEST_F(CharacterStatsTest, ANewPlayerObjectRereadsTheRatesOverTheHungerSwitch) {
    stats_.EnableHungerThirst();
    EXPECT_EQ(stats_._playerStats->hungerSpeed, 0.0005f);
    EXPECT_EQ(stats_._playerStats->thirstSpeed, 0.00075f);
    stats_.DisableHungerThirst();
    EXPECT_EQ(stats_._playerStats->hungerSpeed, 0.0f);
    PlayerStatsSaveData defaults;
    ASSERT_TRUE(engine::DeserializeRecord(stats_._playerStats->_defaultData, defaults));
    // A default of 0 would look the same as the switched-off rate, so the reread could not be
    // seen.
    ASSERT_GT(defaults.hungerSpeed, 0.0f);
    MakeOtherPlayer();
    EXPECT_EQ(stats_._playerStats->hungerSpeed, defaults.hungerSpeed)
        << "the shared asset has the default text again";
}

// Health is written first and the damage flag second, and the reader takes 1.7 as it stands.
TEST_F(CharacterStatsTest, TheHealthStreamAppliesWhatArrivesAndDropsWrongValues) {
    auto writer = engine::ViewStream::ForWriting();
    stats_.currentHealth = 1.7f;
    stats_.disableDamage = true;
    stats_.OnSerializeView(writer, {});
    CharacterStats& copy = *MakeOtherPlayer().Stats;
    auto reader = engine::ViewStream::ForReading(writer.values());
    copy.OnSerializeView(reader, {});
    EXPECT_EQ(copy.currentHealth, 1.7f) << "not clamped";
    EXPECT_TRUE(copy.disableDamage);

    // The bad streams hold an integer where a float belongs, a health value without its flag, and
    // a NaN health. The last carries a valid false, yet the flag stays true, so a bad health value
    // also blocks the flag beside it.
    for (const engine::ObjectArray& bad :
         {engine::ObjectArray{engine::NetValue(int32_t{1}), engine::NetValue(true)},
          engine::ObjectArray{engine::NetValue(0.5f)},
          engine::ObjectArray{engine::NetValue(std::nanf("")), engine::NetValue(false)}}) {
        auto stream = engine::ViewStream::ForReading(bad);
        copy.OnSerializeView(stream, {});
        EXPECT_EQ(copy.currentHealth, 1.7f);
        EXPECT_TRUE(copy.disableDamage);
    }
}

// The checks at 0.4 and 0.6 seconds sit on both sides of the 0.5 second timer, with room for the
// step size.
TEST_F(CharacterStatsTest, InvulnerabilityEndsWithItsTimer) {
    stats_.SetInvulnerability(0.5f);
    EXPECT_TRUE(stats_.disableDamage);
    app().StepSeconds(0.4f);
    EXPECT_TRUE(stats_.disableDamage);
    app().StepSeconds(0.2f);
    EXPECT_FALSE(stats_.disableDamage);
}

TEST_F(CharacterStatsTest, TheRecordSharesTheLearnedListAndLoadingRestoresTheStatistics) {
    stats_.ResetStats();
    stats_.learnedDrafts->push_back(ItemType::DraftBath);
    BSIPlayerData record(player_);
    EXPECT_EQ(record.playerStats.lvl, 1);
    EXPECT_EQ(record.playerStats.currentHealth, 1.0f);
    // Added after the record was made, yet visible in it, because the record holds the same list
    // and not a copy. A later change to the player's drafts therefore changes an existing record
    // too.
    stats_.learnedDrafts->push_back(ItemType::DraftSofa);
    EXPECT_EQ(*record.playerStats.learnedDrafts,
              (std::vector<ItemType>{ItemType::DraftBath, ItemType::DraftSofa}))
        << "one list object";

    BSIPlayerStats saved = record.playerStats;
    saved.currentHealth = 0.4f;
    saved.lvl = 7;
    // Only this copy's pointer is cleared; the list itself stays with the player and the record.
    saved.learnedDrafts = nullptr;
    CharacterStats& other = *MakeOtherPlayer().Stats;
    other.LoadStats(saved);
    EXPECT_EQ(other.currentHealth, 0.4f);
    EXPECT_EQ(other.lvl, 7);
    // The need is not taken from the saved data here but must match the table entry for the loaded
    // level.
    EXPECT_FLOAT_EQ(other.expToLvl, static_cast<float>(other.playerLevelsData->GetExpToLevel(7)));
    ASSERT_TRUE(other.learnedDrafts);
    EXPECT_TRUE(other.learnedDrafts->empty()) << "a missing list loads as an empty one";
}

}  // namespace
}  // namespace player_test
