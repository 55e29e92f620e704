/*
 * Checks how an experience booster is started, extended, ended and saved, and how older
 * preferences move into the economy file. The tests act through static ShopManager calls and read
 * the result in the model of the z_EconomyManager created first. A second economy made in the same
 * test plays the part of a restart, because it must read what the first one saved.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/legacy/DateTimeExtension.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

using Clock = std::chrono::system_clock;
using std::chrono::hours;
using std::chrono::seconds;

// The economy store of one player and the shop that runs its booster.
class EconomyBoosterTest : public testing_support::AppTest {
protected:
    EconomyBoosterTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("economy_player");
        log().StartCapture();
    }
    // Makes a new component on a new object and loads the stored state, so a test fills in the
    // preferences before calling it.
    z_EconomyManager& Economy() {
        return engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    }
    bool EconomyFileExists() {
        return z_FileSystemManager::Required()
            .GetFileSystem(z_FileSystemType::PlayerSynced)
            .IsFileExists("Economy.json");
    }
    engine::Preferences& preferences() { return engine::CurrentPreferences(); }
};

TEST_F(EconomyBoosterTest, AnExpiredBoosterAnswersOneBeforeItIsChecked) {
    z_EconomyManager& economy = Economy();
    ShopManager::SetExpirienceMultiplayer(5, 3600);
    EXPECT_EQ(ShopManager::GetExpMultiplayer(), 5);
    // Two hours on: the booster ended an hour ago.
    ShopManager::SetExpBoostExpired(Clock::now() - hours(1));
    // Both getters compare the end time with the clock, so they answer 1 although the model still
    // holds 5.
    EXPECT_EQ(ShopManager::GetLocalExpMultiplayer(), 1);
    EXPECT_EQ(ShopManager::GetExpMultiplayer(), 1);
    EXPECT_EQ(economy.model().expirienceMultiplayer, 5) << "nothing ends it but the check";

    int changes = 0;
    ShopManager::ExperienceMultiplayerChanged().Subscribe([&changes] { ++changes; });
    ShopManager::CheckBoosterTime();
    EXPECT_EQ(economy.model().expirienceMultiplayer, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(EconomyBoosterTest, ASecondBoosterExtendsTheFirstAndBothLastOverARestart) {
    Economy();
    const Clock::time_point before = Clock::now();
    ShopManager::SetExpirienceMultiplayer(2, 86400);
    // The second call replaces the multiplier, 5 instead of 2, but adds its time: 24 h + 24 h puts
    // the end 48 h after the start.
    ShopManager::SetExpirienceMultiplayer(5, 86400);
    int changes = 0;
    ShopManager::ExperienceMultiplayerChanged().Subscribe([&changes] { ++changes; });
    ShopManager::CheckBoosterTime();
    EXPECT_EQ(changes, 1) << "a running booster is only announced";

    z_EconomyManager& next = Economy();
    EXPECT_EQ(next.model().expirienceMultiplayer, 5);
    const Clock::time_point end = ShopManager::ExpBoostExpired();
    EXPECT_GE(end, before + hours(48) - std::chrono::microseconds(1)) << "the store keeps ticks of 100 ns";
    EXPECT_LE(end, Clock::now() + hours(48));
}

TEST_F(EconomyBoosterTest, WithoutAnEconomyFileTheOldPreferencesAreTakenOnceAndDeleted) {
    // Whole seconds, so the end time read back can be compared for equality without a tolerance.
    const int32_t later = Torvane::Utils::Extension::DateTimeExtension::UnixTimestamp() + 3600;
    preferences().SetInt("creativeMode", 1);
    preferences().SetInt("expBoostMult", 3);
    preferences().SetInt("expBoostExpired", later);
    z_EconomyManager& economy = Economy();
    EXPECT_TRUE(economy.model().creativeModeEnabled);
    EXPECT_EQ(economy.model().expirienceMultiplayer, 3);
    EXPECT_EQ(ShopManager::ExpBoostExpired(), Clock::time_point(seconds(later)));
    EXPECT_TRUE(log().Contains("z_EconomyManager was migrated"));
    for (const char* key : {"creativeMode", "expBoostMult", "expBoostExpired"})
        EXPECT_FALSE(preferences().HasKey(key)) << key;
    EXPECT_TRUE(EconomyFileExists());

    // Without this the migration line of the first economy would still be found below.
    log().ClearCapture();
    preferences().SetInt("creativeMode", 0);
    z_EconomyManager& next = Economy();
    EXPECT_TRUE(next.model().creativeModeEnabled) << "the file is read, not the preference";
    EXPECT_FALSE(log().Contains("migrated"));
}

TEST_F(EconomyBoosterTest, OldValuesThatAreNoBoosterStayAndNothingIsWritten) {
    // A multiplier of 1 that ended 1000 seconds after 1970 boosts nothing, so there is nothing to
    // migrate.
    preferences().SetInt("expBoostMult", 1);
    preferences().SetInt("expBoostExpired", 1000);
    z_EconomyManager& economy = Economy();
    EXPECT_EQ(economy.model().expirienceMultiplayer, 1);
    EXPECT_EQ(ShopManager::GetLocalExpMultiplayer(), 1);
    EXPECT_FALSE(log().Contains("migrated"));
    EXPECT_FALSE(EconomyFileExists());
    EXPECT_TRUE(preferences().HasKey("expBoostMult"));
}

}  // namespace
}  // namespace monetization_test
