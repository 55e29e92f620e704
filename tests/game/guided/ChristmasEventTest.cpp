/*
 * Follows the Christmas event through its remote switch, its start gift and the route pages that
 * fall due each day. Most tests set the model to a known last take, call TryOpenWindow through
 * OpenHud and press a button in whichever window opened: the start window, the single page or the
 * choice of several. They then check the pages in the inventory, the pearls, the stored model and
 * the game state, which is GiftUser while a window is open and InGame afterwards. The last tests
 * cover a full inventory and learned blueprints.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/settings/LocalDateTime.hpp"
#include "game/guided/ChristmasRouteListWindow.hpp"
#include "game/guided/SeasonalEvents.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/LocalDateText.hpp"
#include "game/ui/PopupWindow.hpp"
#include "tests/game/guided/GuidedPlayWorld.hpp"
#include "tests/support/DroppedItems.hpp"

namespace guided_test {
namespace {

using Torvane::GameState;
using Torvane::ItemType;

// LocalDateTime counts in ticks of 100 nanoseconds, 10,000,000 to the second, so a day is
// 864,000,000,000 of them. That is beyond 32 bits, hence the LL on the first factor.
constexpr int64_t kTicksPerDay = 24LL * 3600 * 10'000'000;

// The moment `days` ago as the record writes it.
std::string DaysAgo(int days) {
    LocalDateTime moment = LocalDateTime::Now();
    moment.ticksUtc -= days * kTicksPerDay;
    return moment.ToIso8601();
}

class ChristmasEventTest : public GuidedPlayWorld {
protected:
    // The manager reaches its windows through these references, so they are set before any test
    // opens the HUD.
    ChristmasEventTest() {
        ui.ChristmasStartEventWindow = engine::Ref<PopupWindow>(start);
        ui.ChristmasRouteListSingleWindow = engine::Ref<ChristmasRouteListWindow>(single);
        ui.ChristmasRouteListMultipleWindow = engine::Ref<ChristmasRouteListWindow>(multiple);
    }
    // The event on with its start gift taken `days` ago.
    void TakenDaysAgo(int days) {
        RemoteConfig::SetVariables({{"christmasEnable", "1"}});
        // Marks the start gift as taken; otherwise the start window would come up in place of the
        // route page windows.
        christmas.model().startEventWindowShowed = true;
        christmas.model().lastTakeRouteListDate = DaysAgo(days);
    }
    // Opens the HUD's windows; answers how often the close callback ran meanwhile. The callback
    // outlives the call (a window runs it when it closes), so it counts into the fixture.
    int OpenHud() {
        // The difference tells the two outcomes apart: 1 means that no window opened and the
        // callback ran at once, 0 that a window is open and still holds it.
        const int before = hudClosed;
        christmas.TryOpenWindow([this] { ++hudClosed; });
        return hudClosed - before;
    }
    static bool IsChristmasRoute(const std::string& data) {
        // Searches the raw record text, so it depends on the key and the number being written with
        // no space between them.
        return data.find("\"islandType\":10") != std::string::npos;
    }

    PopupWindow& start = Window<PopupWindow>("ChristmasStartEventWindow");
    ChristmasRouteListWindow& single = Window<ChristmasRouteListWindow>("ChristmasRouteListSingleWindow");
    ChristmasRouteListWindow& multiple = Window<ChristmasRouteListWindow>("ChristmasRouteListMultipleWindow");
    int hudClosed = 0;
};

TEST_F(ChristmasEventTest, TheRemoteSwitchDecidesAtLoadAndOffResetsAllButTheBlueprints) {
    const struct {
        const char* name;
        RemoteVariableSet variables;
        bool active;
    } cases[] = {{"absent", {}, false},
                 {"zero", {{"christmasEnable", "0"}}, false},
                 {"one", {{"christmasEnable", "1"}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChristmasModel stored;
        // Stored as the opposite of what is expected, so the loaded flag can only come from the
        // remote variable and not from the file.
        stored.active = !c.active;
        stored.startEventWindowShowed = true;
        stored.leftChristmasRouteList = 4;
        // Four days agree with the four pages stored above, so the expected 4 holds whether the
        // count is kept or worked out again from the date.
        stored.lastTakeRouteListDate = DaysAgo(4);
        stored.learnedDrafts = std::vector<ItemType>{ItemType::DraftChristmasWreath};
        // The file and the remote variables have to be in place before the component is added,
        // since the new manager is checked right after that.
        christmas.fileSystem().SaveSync("Christmas.json", stored);
        RemoteConfig::SetVariables(c.variables);
        auto& fresh = engine::SceneObject::Create("Loaded").AddComponent<ChristmasManager>();
        const ChristmasModel& loaded = fresh.model();
        EXPECT_EQ(loaded.active, c.active);
        EXPECT_EQ(loaded.startEventWindowShowed, c.active) << "a new season brings a new start gift";
        EXPECT_EQ(loaded.leftChristmasRouteList, c.active ? 4 : 0);
        EXPECT_EQ(loaded.learnedDrafts, stored.learnedDrafts);
        // Removes the extra manager before the next row; the reference to its model must not be
        // used after this.
        engine::DestroyImmediate(fresh.gameObject());
    }
}

TEST_F(ChristmasEventTest, OffTheHudTakesEveryChristmasRoutePageAndOpensNothing) {
    inventory().AddItem(ItemType::IslandScannerRoutePageChristmas, 2, false, std::string("{}"));
    inventory().AddItem(ItemType::Planks, 3, false);
    EXPECT_EQ(OpenHud(), 1);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 0);
    EXPECT_EQ(Count(ItemType::Planks), 3);
    EXPECT_FALSE(start.isOpen());
}

TEST_F(ChristmasEventTest, ACancelledStartWindowComesBackAndTakingItGivesOneChristmasPage) {
    RemoteConfig::SetVariables({{"christmasEnable", "1"}});
    EXPECT_EQ(OpenHud(), 0);
    ASSERT_TRUE(start.isOpen());
    EXPECT_EQ(game.gameState(), GameState::GiftUser);
    int closed = 0;
    // Wraps the action that the manager installed. The capture copies the old action before the
    // new one is assigned, so the state is still restored and the call is counted as well.
    start.cancelAction = [&closed, cancel = start.cancelAction] {
        cancel();
        ++closed;
    };
    start.Button_No();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(game.gameState(), GameState::InGame);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 0);
    app().Step();

    EXPECT_EQ(OpenHud(), 0);
    ASSERT_TRUE(start.isOpen()) << "the gift waits for the next time";
    start.Button_Yes();
    EXPECT_EQ(game.gameState(), GameState::InGame);
    const std::vector<std::string> pages = DataOf(ItemType::IslandScannerRoutePageChristmas);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(IsChristmasRoute(pages[0])) << pages[0];
    EXPECT_TRUE(christmas.model().startEventWindowShowed);
    EXPECT_TRUE(christmas.model().unlockFreeCustomization);
    ASSERT_TRUE(christmas.model().lastTakeRouteListDate);
    EXPECT_TRUE(LocalDateTime::ParseIso8601(*christmas.model().lastTakeRouteListDate))
        << "written as ISO 8601: " << *christmas.model().lastTakeRouteListDate;
}

TEST_F(ChristmasEventTest, ThreeDaysAfterATakeAllThreeCostThirtyPearlsAndRaiseThePearlChange) {
    TakenDaysAgo(3);
    // Paid in before the listener is added, so the reported value can only stem from the purchase:
    // 35 - 30 = 5. The -1 would remain if no change were raised.
    money.AddMoneyPearl(35, false);
    int32_t reported = -1;
    MoneyManager::PearlChanged().Subscribe([&reported](int32_t pearls) { reported = pearls; }, this);
    EXPECT_EQ(OpenHud(), 0);
    ASSERT_TRUE(multiple.isOpen());
    EXPECT_FALSE(single.isOpen());
    EXPECT_EQ(multiple.priceForAll, 30);
    EXPECT_EQ(game.gameState(), GameState::GiftUser);

    multiple.Button_TakeAll();
    EXPECT_FALSE(multiple.isOpen());
    EXPECT_EQ(money.GetMoneyPearl(), 5);
    EXPECT_EQ(reported, 5);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 3);
    EXPECT_EQ(christmas.model().leftChristmasRouteList, 0);
    EXPECT_EQ(christmas.DaysSinceLastTake(), 0) << "the count restarts from the take";
    EXPECT_EQ(game.gameState(), GameState::InGame);
    // The event is static and outlives the test, while the listener writes to a local variable.
    // Left subscribed, it would write to a dead variable at the next pearl change.
    MoneyManager::PearlChanged().UnsubscribeOwner(this);
}

TEST_F(ChristmasEventTest, TakingOneOfThreeIsFreeAndGivesUpTheOthers) {
    TakenDaysAgo(3);
    int closed = 0;
    christmas.TryOpenWindow([&closed] { ++closed; });
    ASSERT_TRUE(multiple.isOpen());
    multiple.Button_TakeOne();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 1);
    // The count goes to 0 and not to 2: the pages not chosen are lost, which is why the next
    // opening finds nothing due.
    EXPECT_EQ(christmas.model().leftChristmasRouteList, 0);
    EXPECT_EQ(money.GetMoneyPearl(), 0);
    app().Step();
    EXPECT_EQ(OpenHud(), 1) << "nothing due after the take";
    EXPECT_FALSE(multiple.isOpen());
}

TEST_F(ChristmasEventTest, WithoutThePearlsTakingAllKeepsTheWindowOpen) {
    TakenDaysAgo(2);
    EXPECT_EQ(OpenHud(), 0);
    ASSERT_TRUE(multiple.isOpen());
    multiple.Button_TakeAll();
    EXPECT_TRUE(multiple.isOpen());
    EXPECT_EQ(LastToast(), "TopMessages/NotEnoughPearls");
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 0);
    // Neither page button is used here, so the state has to be restored by the closing itself.
    multiple.CloseWindow();
    EXPECT_EQ(game.gameState(), GameState::InGame) << "a plain close restores the state too";
}

TEST_F(ChristmasEventTest, OneDayDueOpensTheSinglePageWindowAndAnOlderCultureDateIsRead) {
    RemoteConfig::SetVariables({{"christmasEnable", "1"}});
    christmas.model().startEventWindowShowed = true;
    // Thirty hours are one full day and six hours, short of the two days that bring up the window
    // with several pages. The text comes from local_date_text, not from ToIso8601 as in DaysAgo,
    // so the second date format is read here.
    christmas.model().lastTakeRouteListDate =
        local_date_text::Format(std::chrono::system_clock::now() - std::chrono::hours(30));
    EXPECT_EQ(OpenHud(), 0);
    EXPECT_TRUE(single.isOpen());
    EXPECT_FALSE(multiple.isOpen());
    EXPECT_EQ(single.priceForAll, ChristmasRouteListWindow::priceForOneTicket);
}

TEST_F(ChristmasEventTest, SavingCountsTheDaysDue) {
    TakenDaysAgo(5);
    christmas.Save();
    // Not limited to the three pages of the other tests: five days give five.
    EXPECT_EQ(christmas.model().leftChristmasRouteList, 5);
}

TEST_F(ChristmasEventTest, RoomForOneOfThreeAddsOneAndDropsTwo) {
    RemoteConfig::SetVariables({{"christmasEnable", "1"}});
    // Leaves room for one page, so of the three given one is stored and 3 - 1 = 2 land on the
    // ground, each as a drop of its own.
    FillInventory(1);
    christmas.GivePlayerChristmasRouteList(3);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 1);
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 2u);
    for (const auto& drop : drops) {
        EXPECT_EQ(drop.record.itemType(), ItemType::IslandScannerRoutePageChristmas);
        EXPECT_EQ(drop.record.quantity, 1);
        // A drop without data becomes an empty text, which fails the check instead of throwing.
        EXPECT_TRUE(IsChristmasRoute(drop.record.data.value_or("")));
    }
    EXPECT_EQ(LastToast(), "Messaging/InventoryFull");
}

TEST_F(ChristmasEventTest, ABlueprintLearnedWhileOnIsRecordedOnceAndJoinsEveryNewPlayerRecord) {
    seasonal_events::ReportLearnedDraft(ItemType::DraftChristmasWreath);
    // The list is still unset here, which differs from a list that is set but empty.
    EXPECT_FALSE(christmas.model().learnedDrafts) << "off: not recorded";

    RemoteConfig::SetVariables({{"christmasEnable", "1"}});
    christmas.model().active = true;
    // Reported twice to show that a repeat adds no second entry.
    for (int i = 0; i < 2; ++i) seasonal_events::ReportLearnedDraft(ItemType::DraftChristmasWreath);
    seasonal_events::ReportLearnedDraft(ItemType::DraftPumpkinTorchFloor);  // Halloween's, off
    EXPECT_EQ(christmas.model().learnedDrafts, std::vector<ItemType>{ItemType::DraftChristmasWreath});

    // The player's own list is emptied first, so the wreath in the new record can only come from
    // the event's list.
    player->Stats->learnedDrafts = std::make_shared<std::vector<ItemType>>();
    const BSIPlayerData record = save.CreateNewSaveDataPlayer(*player);
    ASSERT_TRUE(record.playerStats.learnedDrafts);
    EXPECT_EQ(*record.playerStats.learnedDrafts, std::vector<ItemType>{ItemType::DraftChristmasWreath});
}

}  // namespace
}  // namespace guided_test
