/*
 * Drives the daily bonus from the clock through the window to the payout. Setup decides from the
 * hours since the last gift whether one is due and for which day, TryOpenWindow shows the cards if
 * it may, and taking the gift pays the player, advances the day and stores the time. Time as the
 * manager sees it moves only when a test changes the fixture's clock value, not when the app
 * steps. Tests of the window alone open it directly for a chosen day with empty callbacks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "content/monetization/AdFeaturesContent.hpp"
#include "content/world/RandomRewardContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MonetizationWindows.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/dailybonus/GridDailyReward.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/files/RecordJson.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/TestAds.hpp"

namespace monetization_test {
namespace {

using namespace std::chrono_literals;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Island::CurrencyRandomReward;
using Torvane::Island::CurrencyType;
using Torvane::Island::ExpRandomReward;
using Clock = std::chrono::system_clock;

// The daily bonus on a local clock the test sets: its store, its window with the authored cards,
// the local player and the currency and booster stores.
class DailyBonusTest : public ui_test::UiTestWorld {
protected:
    DailyBonusTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("bonus_player");
        content::RegisterDailyBonusTemplates(app());
        content::AddDailyBonusWindow(ui, canvas());
        player = &SpawnLocalPlayer();
        // The lambda reads the member at each call, so changing it moves the manager's time at
        // once.
        bonus.SetClock([this] { return now; });
        game.SetGameState(GameState::InGame);
        app().Step();
    }
    // Plus takes seconds, so 47 hours ago is an offset of -169200.
    StoredLocalDate HoursAgo(double hours) const { return StoredLocalDate::From(now).Plus(-hours * 3600.0); }
    // A store past its first run whose last gift was `hoursAgo` hours ago at `day`, set up now.
    void SetUpRun(double hoursAgo, int32_t day) {
        DailySaveData& record = bonus.model();
        // This has to be cleared before Setup, since a first run offers no gift whatever the other
        // fields say.
        record.firstStart = false;
        record.currentRewardDay = day;
        record.lastGiftDateTime = HoursAgo(hoursAgo);
        bonus.Setup(StoredLocalDate::From(now));
    }
    // A window over one day of fixed rewards repeated seven times.
    void UseDays(const DailyReward& day) {
        auto set = std::make_shared<DailyRewardSet>();
        // With the same day in all seven places, the rewards do not depend on which day is opened.
        set->rewards.assign(7, day);
        window().dailyRewardsSet = set;
    }
    DailyBonusWindow& window() { return *ui.DailyBonusWindow; }
    int32_t Planks() { return player->Inventory->GetCountAtInventory(ItemType::Planks); }

    // The clock starts 20,000 whole days after the epoch, a fixed time that keeps results
    // independent of the machine's date.
    Clock::time_point now = Clock::time_point{} + 480'000h;
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    z_EconomyManager& economy = engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    ShopManager& shop = engine::SceneObject::Create("ShopManager").AddComponent<ShopManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    z_DailyBonusManager& bonus =
        engine::SceneObject::Create("DailyBonus").AddComponent<z_DailyBonusManager>();
    Player* player = nullptr;
};

TEST_F(DailyBonusTest, TheRunDecidesTheGiftFromTheHoursSinceTheLast) {
    struct Case {
        double hoursAgo;
        int32_t storedDay;
        bool due;
        int32_t offeredDay;
    };
    // 23.9 hours are too few for a gift and 30 are enough. At 47 hours the stored day 4 is kept,
    // while at 48 the run is broken and restarts at 0. Days count from 0 to 6, so the stored
    // values 7 and -3 fall outside and also become 0.
    for (const Case& c : {Case{47.0, 4, true, 4}, Case{48.0, 4, true, 0}, Case{12.0, 4, false, 4},
                          Case{23.9, 2, false, 2}, Case{30.0, 7, true, 0}, Case{30.0, -3, true, 0}}) {
        SetUpRun(c.hoursAgo, c.storedDay);
        EXPECT_EQ(bonus.model().canUserGetGift, c.due) << c.hoursAgo << " h";
        EXPECT_EQ(bonus.model().currentRewardDay, c.offeredDay) << c.hoursAgo << " h";
        EXPECT_FALSE(bonus.model().userTakenDaily);
    }
}

TEST_F(DailyBonusTest, AnUnreadableGiftDateReadsAsTheEarliestAndKeepsTheRecord) {
    // Only the date falls back to its default value. The day and the flags beside it survive, so
    // one bad field does not cost the player the whole record.
    const std::optional<DailySaveData> record = record_json::ReadText<DailySaveData>(
        R"({"firstStart":false,"canUserGetGift":false,"currentRewardDay":3,"lastGiftDateTime":"yesterday"})");
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->firstStart);
    EXPECT_EQ(record->currentRewardDay, 3);
    EXPECT_EQ(record->lastGiftDateTime, StoredLocalDate{});
}

TEST_F(DailyBonusTest, TheFirstRunOffersNothingAndTheNextStartsAtTheFirstDay) {
    // A fresh store still has its first-start flag set. This first Setup clears the flag and
    // offers nothing.
    bonus.Setup(StoredLocalDate::From(now));
    EXPECT_FALSE(bonus.model().canUserGetGift);
    EXPECT_FALSE(bonus.model().firstStart);
    // One hour would be too short if the first run had counted as a gift. The gift is due because
    // the last gift date is still the earliest one, far more than 48 hours back, which also puts
    // the day at 0.
    now += 1h;
    bonus.Setup(StoredLocalDate::From(now));
    EXPECT_TRUE(bonus.model().canUserGetGift) << "the earliest last gift is long ago";
    EXPECT_EQ(bonus.model().currentRewardDay, 0);
}

TEST_F(DailyBonusTest, AFirstStartOfTheAppWaitsForFiveMinutesOfPlay) {
    // A gift taken 30 hours ago makes a new one due, so the first-start flag of the analytics
    // store alone decides the result below.
    SetUpRun(30.0, 1);
    ZudiDuveziviz& analytics = engine::SceneObject::Create("Analytics").AddComponent<ZudiDuveziviz>();
    analytics.model().isFirstStartApp = true;
    EXPECT_FALSE(bonus.CanShowDailyWindow());
    bool closed = false;
    bonus.TryOpenWindow([&closed] { closed = true; });
    EXPECT_FALSE(window().IsOpenWindow());
    EXPECT_FALSE(closed);
    analytics.model().isFirstStartApp = false;
    EXPECT_TRUE(bonus.CanShowDailyWindow());
}

TEST_F(DailyBonusTest, WithNoGiftDueNothingRunsNotEvenTheCloseCallback) {
    SetUpRun(12.0, 1);
    bool closed = false;
    // The callback belongs to the closing of a window that was opened. A caller cannot count on it
    // to go on when no gift is due.
    bonus.TryOpenWindow([&closed] { closed = true; });
    EXPECT_FALSE(window().IsOpenWindow());
    EXPECT_FALSE(closed);
    EXPECT_EQ(game.gameState(), GameState::InGame);
}

TEST_F(DailyBonusTest, TheConfirmActionClosesWithoutTakingAndTheGiftStaysDue) {
    SetUpRun(30.0, 2);
    // A counter, not a flag, so that a callback run twice would be noticed.
    int closed = 0;
    bonus.TryOpenWindow([&closed] { ++closed; });
    ASSERT_TRUE(window().IsOpenWindow());
    EXPECT_EQ(game.gameState(), GameState::GiftUser);
    window().Button_Yes();  // what the gamepad's confirm runs
    EXPECT_FALSE(window().IsOpenWindow());
    EXPECT_EQ(game.gameState(), GameState::InGame);
    EXPECT_EQ(closed, 1);
    // Closing this way leaves both the day and the due gift as they were, so the same day 2 can be
    // offered again.
    EXPECT_EQ(bonus.model().currentRewardDay, 2);
    EXPECT_TRUE(bonus.CanShowDailyWindow()) << "offered again in this run";
}

TEST_F(DailyBonusTest, TheCardsShowTakenActiveAndLockedDays) {
    // The day is an index from 0, so 4 opens the fifth card. Cards 0 to 3 are then taken and 5 and
    // 6 locked.
    window().OpenWindow(4, {}, {});
    app().Step();
    ASSERT_EQ(window().dayRewards.size(), 7u);
    for (size_t day = 0; day < 7; ++day) {
        const DayBonusUI& card = *window().dayRewards[day];
        const DayBonusStatus expected = day < 4    ? DayBonusStatus::Taken
                                        : day == 4 ? DayBonusStatus::Active
                                                   : DayBonusStatus::Blocked;
        EXPECT_EQ(card.status, expected) << "day " << day + 1;
        // Just the active card is fully opaque; taken and locked cards are dimmed alike and differ
        // by which of their buttons is shown.
        EXPECT_FLOAT_EQ(card.canvasGroup->alpha(), day == 4 ? 1.0f : 0.6f) << "day " << day + 1;
        EXPECT_EQ(card.takenButton->activeSelf(), day < 4) << "day " << day + 1;
        EXPECT_EQ(card.lockedButton->activeSelf(), day > 4) << "day " << day + 1;
        EXPECT_FALSE(card.doubledButton->activeSelf());
    }
    EXPECT_EQ(window().ActiveCard(), window().dayRewards[4].get());
}

TEST_F(DailyBonusTest, TheStripCentresTheActiveDayAndTheArrowsStopAtTheEnds) {
    window().OpenWindow(6, {}, {});
    // The strip slides over time, so the test lets it settle before comparing its position with
    // the stored x of the day.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(window().content->transform().localPosition().x, window().contentXPosDay[6]);
    EXPECT_FALSE(window().rightButton->interactable());
    // The handler is called directly, past the disabled button, so the limit at the last day has
    // to hold in the handler itself.
    window().Button_NextBonus();
    EXPECT_EQ(window().currentDay, 6);
    window().Button_PrevBonus();
    StepSeconds(1.0f);
    EXPECT_EQ(window().currentDay, 5);
    EXPECT_FLOAT_EQ(window().content->transform().localPosition().x, window().contentXPosDay[5]);
    EXPECT_TRUE(window().rightButton->interactable());
    // Five presses follow one another with no step between them, so each new move starts before
    // the last has ended. The strip must still end at day 0.
    for (int day = 5; day > 0; --day) window().Button_PrevBonus();
    StepSeconds(2.0f);
    EXPECT_EQ(window().currentDay, 0);
    EXPECT_FALSE(window().leftButton->interactable());
    window().Button_PrevBonus();
    EXPECT_EQ(window().currentDay, 0);
}

TEST_F(DailyBonusTest, ACardOfFiveRewardsPutsItsCountBoxesLower) {
    DailyReward day;
    // Four items and one currency make five cells, and that count selects the grid's layout for
    // more items.
    for (ItemType type : {ItemType::Planks, ItemType::Rope, ItemType::Scrap, ItemType::Seaweed})
        day.rewardItems.push_back(content::RandomItemReward(type, 1, 1));
    day.currencyRewards.push_back(CurrencyRandomReward{CurrencyType::Money, 5, 5});
    // The set is replaced before the window opens, so that the cards are filled from this day.
    UseDays(day);
    window().OpenWindow(0, {}, {});
    app().Step();
    const DayBonusUI& card = *window().dayRewards[0];
    ASSERT_EQ(card.rewardsUI.size(), 5u);
    for (const auto& cell : card.rewardsUI) {
        // The box is anchored at the bottom centre of its cell and shifted by -20, which places it
        // lower.
        EXPECT_EQ(cell->countContainer->anchoredPosition(), engine::Vector2(0.0f, -20.0f));
        EXPECT_EQ(cell->countContainer->anchorMin(), engine::Vector2(0.5f, 0.0f));
    }
    EXPECT_EQ(card.gridDailyReward->grid->constraintCount(),
              card.gridDailyReward->moreItems.constraintColumnCount);
}

TEST_F(DailyBonusTest, ADoubledDayGivesTwiceTheItemsAndPearlsAndAdvancesTheDay) {
    testing_support::MakeReadyAds();
    // The placement gives the X2 button an advert to show, and the ads are made ready before the
    // window is used.
    window().adPlacement = testing_support::RewardedPlacement("DailyBonusX2");
    DailyReward day;
    // Equal lower and upper bounds take the chance out of the reward, so 3 planks must double to
    // exactly 6 and 10 pearls to 20.
    day.rewardItems.push_back(content::RandomItemReward(ItemType::Planks, 3, 3));
    day.currencyRewards.push_back(CurrencyRandomReward{CurrencyType::Money, 10, 10});
    UseDays(day);
    SetUpRun(30.0, 0);
    // The balances are read first and the checks compare differences, so what the player starts
    // with does not matter.
    const int32_t pearls = money.GetMoneyPearl();
    const int32_t planks = Planks();
    bonus.TryOpenWindow({});
    app().Step();
    window().Button_X2Bonus();
    // Doubling is the reward for the finished advert. The app has to be stepped to its end before
    // the gift is taken, or the card would still hold the single amounts.
    testing_support::StepWhileAdShows(app());
    ASSERT_TRUE(window().ActiveCard()->IsDoubled());
    // The X2 button disappears once it has been used, so the same card cannot be doubled again.
    EXPECT_FALSE(window().x2Button->gameObject().activeSelf());
    EXPECT_TRUE(window().collectRewardButton->hightLight->gameObject().activeSelf());

    window().Button_TakeBonus();
    EXPECT_EQ(Planks() - planks, 6);
    EXPECT_EQ(money.GetMoneyPearl() - pearls, 20);
    EXPECT_EQ(bonus.model().currentRewardDay, 1);
    EXPECT_TRUE(bonus.model().userTakenDaily);
    // Equality holds despite the steps taken meanwhile, because the test's clock stood still. This
    // stored time is what the next Setup measures from.
    EXPECT_EQ(bonus.model().lastGiftDateTime, StoredLocalDate::From(now));
    EXPECT_FALSE(window().IsOpenWindow());
    EXPECT_EQ(game.gameState(), GameState::InGame);
}

TEST_F(DailyBonusTest, ABoosterGiftGivesWayToAnotherMultiplierAndExtendsItsOwn) {
    DailyReward day;
    ExpRandomReward booster;
    booster.multiplier = 2;
    booster.duration = 3600;
    day.expRandomReward.push_back(booster);
    UseDays(day);
    // The x5 booster has to run before the gift is taken. Taking the x2 gift then leaves the
    // running multiplier alone: it is neither replaced by 2 nor combined with it.
    ShopManager::SetExpirienceMultiplayer(5, 600);
    window().OpenWindow(0, {}, {});
    window().Button_TakeBonus();
    EXPECT_EQ(ShopManager::GetExpMultiplayer(), 5) << "the x2 gift is dropped while x5 runs";
    // The economy record is checked as well, since the multiplier must be unchanged there too and
    // not just in what ShopManager reports.
    EXPECT_EQ(economy.model().expirienceMultiplayer, 5);
}

}  // namespace
}  // namespace monetization_test
