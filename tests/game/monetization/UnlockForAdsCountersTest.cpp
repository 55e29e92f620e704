/*
 * Checks the counts of watched ads and the cooldowns that follow an ad, for crafting, routes and
 * building recipes. A new app on the same data folder shows which values last and which are lost.
 * Managers fetched through Clocked take their time from the fixture's now, so moving now replaces
 * waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/monetization/z_RouteListForAdsManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// The counters on a local clock the test sets, and a restart of the app on the same folders.
class UnlockForAdsCountersTest : public testing_support::AppTest {
protected:
    // The old app must be gone before the next is made. Both use data_.path(), which is how saved
    // files carry over. Managers have to be fetched again afterwards, and given the test clock
    // again.
    void Restart() {
        app_->Quit();
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
    }
    template <class Manager>
    Manager& Clocked() {
        Manager& manager = *Manager::Instance();
        // The lambda reads now at each call, so a later change of now moves the manager's time as
        // well.
        manager.SetClock([this] { return now; });
        return manager;
    }
    // Called before the test first asks for the managers, so that they find these values when they
    // load.
    void WriteVariables(z_FileSystemType type, const std::string& json) {
        z_FileSystemManager::Instance()->GetFileSystem(type).WritesBytesSync(
            "savable_vars.json", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    }
    static std::shared_ptr<Torvane::UI::Database::CraftReceipt> CraftRecipe(const std::string& id) {
        auto recipe = std::make_shared<Torvane::UI::Database::CraftReceipt>();
        recipe->id = z_Id(id);
        return recipe;
    }

    // This is 20,000 days after the clock's epoch, a fixed point that keeps results independent of
    // the real time.
    Clock::time_point now = Clock::time_point{} + 480'000h;
};

TEST_F(UnlockForAdsCountersTest, AFreeCraftClearsItsCountAndTheNextAdStartsAgainAtOne) {
    z_CraftItemForAdsManager& counts = *z_CraftItemForAdsManager::Instance();
    const auto recipe = CraftRecipe("recipe-Snails");
    for (int ad = 1; ad <= 3; ++ad) {
        counts.IncWatchedAdCount("recipe-Snails");
        EXPECT_EQ(counts.GetWatchedAdsCount("recipe-Snails"), ad);
    }
    counts.OnReceiptCrafted(*recipe);
    EXPECT_EQ(counts.GetWatchedAdsCount("recipe-Snails"), 0);
    counts.IncWatchedAdCount("recipe-Snails");
    EXPECT_EQ(counts.GetWatchedAdsCount("recipe-Snails"), 1);
}

TEST_F(UnlockForAdsCountersTest, TheRouteCooldownAndTheCountsSurviveARestartTheCraftCooldownDoesNot) {
    Clocked<z_RouteListForAdsManager>().OnWatchedAd();
    z_CraftItemForAdsManager::Instance()->IncWatchedAdCount("recipe-Snails");
    ASSERT_TRUE(z_CraftItemForAdsManager::Instance()->IsCooldown("recipe-Snails"));
    Restart();

    z_RouteListForAdsManager& route = Clocked<z_RouteListForAdsManager>();
    EXPECT_TRUE(route.IsCooldown());
    EXPECT_EQ(route.GetCooldownTime(), 600s);
    // Exactly at its end the cooldown already counts as over.
    now += 600s;
    EXPECT_FALSE(route.IsCooldown());
    z_CraftItemForAdsManager& craft = *z_CraftItemForAdsManager::Instance();
    EXPECT_FALSE(craft.IsCooldown("recipe-Snails"));
    EXPECT_EQ(craft.GetWatchedAdsCount("recipe-Snails"), 1) << "the counts travel with the synced files";
}

TEST_F(UnlockForAdsCountersTest, StoredValuesReadSafely) {
    const int64_t endMs =
        std::chrono::duration_cast<std::chrono::milliseconds>((now + 90s).time_since_epoch()).count();
    WriteVariables(z_FileSystemType::PlayerNotSynced,
                   R"({"z_RouteListForAdsManager.cooldown":)" + std::to_string(endMs) + "}");
    WriteVariables(z_FileSystemType::PlayerSynced,
                   R"({"z_CraftItemForAdsManager.itemWatchedAdsCount":{"recipe-Snails":-4}})");

    EXPECT_EQ(Clocked<z_RouteListForAdsManager>().GetCooldownTime(), 90s)
        << "an older number is milliseconds since 1970";
    // A negative stored count reads as 0, so the next ad makes it 1 and not -3.
    EXPECT_EQ(z_CraftItemForAdsManager::Instance()->GetWatchedAdsCount("recipe-Snails"), 0);
    z_CraftItemForAdsManager::Instance()->IncWatchedAdCount("recipe-Snails");
    EXPECT_EQ(z_CraftItemForAdsManager::Instance()->GetWatchedAdsCount("recipe-Snails"), 1);
}

TEST_F(UnlockForAdsCountersTest, SettingTheClockBackLengthensTheStoredCooldown) {
    z_UnlockReceiptForAdsManager& unlock = Clocked<z_UnlockReceiptForAdsManager>();
    Torvane::Database::BuildingReceipt recipe;
    recipe.id = z_Id(std::string("wall"));
    unlock.IncWatchedAdCount(recipe);
    EXPECT_EQ(unlock.GetCooldownTime(), 10s);
    // What is kept is the moment the cooldown ends, not the time left. That moment stays put, so a
    // clock one hour earlier is 1h + 10s away from it.
    now -= 1h;
    EXPECT_EQ(unlock.GetCooldownTime(), 1h + 10s);
}

}  // namespace
}  // namespace monetization_test
