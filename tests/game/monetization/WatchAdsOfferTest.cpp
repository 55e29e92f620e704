/*
 * Runs rewarded-ad offers through a controller, a popup and a menu banner, and checks texts,
 * payments and saved progress. An ad started from the popup is counted by the controller on its
 * current offer; reaching the target pays the reward and moves on to the next offer in the list.
 * Time is the fixture's `now`, which the controller reads through its clock, so a test moves `now`
 * and then steps the app before it reads a label. The restart tests destroy one controller and
 * start another over new offer objects with the same names, so progress has to come back through
 * the saved data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/watchads/WatchAdsOfferBanner.hpp"
#include "game/monetization/watchads/WatchAdsOfferPopup.hpp"
#include "game/monetization/watchads/z_WatchAdsOfferController.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/TestAds.hpp"

namespace monetization_test {
namespace {

using namespace std::chrono_literals;
using Torvane::GameState;
using Clock = std::chrono::system_clock;

// The test keeps its own shared pointer beside the one in the controller's list, so it can compare
// currenOffer() with get() and read the offer's counters afterwards.
template <class Offer>
std::shared_ptr<Offer> MakeOffer(const std::string& name, int32_t ads, int32_t reward) {
    auto offer = std::make_shared<Offer>();
    offer->name = name;
    offer->watchedTarget = ads;
    offer->playerRewardCount = reward;
    return offer;
}

// The offers' controller on a local clock the test sets, with a banner in the menu and the popup.
class WatchAdsOfferTest : public ui_test::UiTestWorld {
protected:
    // The default member initialisers below have run by now, so `game` already refers to a live
    // GameManager when its state is set here.
    WatchAdsOfferTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("offers_player");
        testing_support::MakeReadyAds();
        game.SetGameState(GameState::MainMenu);
        engine::SceneObject& bannerObject = engine::ui::CreateUiObject("Banner", &canvas());
        // The banner starts switched off, so a test that finds it active knows the controller
        // turned it on.
        bannerObject.SetActive(false);
        banner = &bannerObject.AddComponent<WatchAdsOfferBanner>();
        banner->labelCounter = bannerObject.AddComponent<engine::ui::Text>();
        popup = &Window<WatchAdsOfferPopup>("WatchAdsOfferPopup");
        popup->adPlacement = testing_support::RewardedPlacement("WatchAdsOffer");
        popup->countDownTimerGlobal =
            engine::ui::CreateUiObject("Left", &canvas()).AddComponent<engine::ui::Text>();
        popup->buttonWatchAdsLabel =
            engine::ui::CreateUiObject("Label", &canvas()).AddComponent<engine::ui::Text>();
        popup->buttonWatchAds =
            engine::ui::CreateUiObject("Watch", &canvas()).AddComponent<engine::ui::Button>();
    }
    // A controller over `list`, started as the game starts it.
    z_WatchAdsOfferController& Start(std::vector<std::shared_ptr<BaseWatchAdsOffer>> list) {
        engine::SceneObject& object = engine::SceneObject::Create("WatchAdsOfferController");
        auto& controller = object.AddComponent<z_WatchAdsOfferController>();
        // The lambda reads `now` at each call, so changing the member moves the controller's time
        // without setting a new clock. It captures the fixture, which must outlive the
        // controller's last use of it.
        controller.SetClock([this] { return now; });
        // The list and the banner are in place before the first step, so the controller's first
        // frame already works on them.
        controller.offers = std::move(list);
        controller.bannerInMenu = *banner;
        app().Step();
        app().Step();
        return controller;
    }
    // Calls the click handler directly, so the popup need not be open. The last step gives the
    // components one more frame after the ad has ended, before the caller reads their texts.
    void WatchAd() {
        popup->OnClickWatchAds();
        testing_support::StepWhileAdShows(app());
        app().Step();
    }
    std::string BannerText() const { return banner->labelCounter->text(); }

    // A fixed moment, 20,000 days after the epoch, keeps the results independent of the machine's
    // clock.
    Clock::time_point now = Clock::time_point{} + 480'000h;
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    WatchAdsOfferBanner* banner = nullptr;
    WatchAdsOfferPopup* popup = nullptr;
};

TEST_F(WatchAdsOfferTest, AdsPauseBetweenThemAndTheTargetPaysOnceThenTheNextOfferStarts) {
    auto pearls = MakeOffer<PearlWatchAdsOffer>("Pearls", 2, 30);
    auto shells = MakeOffer<ShellWatchAdsOffer>("Shells", 2, 40);
    z_WatchAdsOfferController& controller = Start({pearls, shells});
    ASSERT_EQ(controller.currenOffer(), pearls.get());
    EXPECT_TRUE(banner->gameObject().activeSelf()) << "the menu banner shows in the main menu";
    EXPECT_EQ(BannerText(), "Free!");

    // The starting balance is not assumed to be zero, so payments are checked as differences from
    // it.
    const int32_t before = money.GetMoneyPearl();
    WatchAd();
    EXPECT_EQ(BannerText(), "03:00");
    // The pause shown is 03:00, or 180 seconds, so 181 seconds lands just past its end and the
    // banner turns from the countdown to the progress.
    now += 181s;
    app().Step();
    EXPECT_EQ(BannerText(), "1/2");

    // The second ad meets the target of 2, so this one call both pays the 30 pearls and changes
    // the offer.
    WatchAd();
    EXPECT_EQ(money.GetMoneyPearl() - before, 30);
    EXPECT_TRUE(pearls->playerRewarded);
    EXPECT_EQ(controller.currenOffer(), shells.get()) << "the next offer starts at once";
    EXPECT_EQ(shells->watchedCount, 0);
    // This success arrives while the shells offer is current, so the pearls offer, already
    // rewarded, gets nothing from it.
    controller.OnWatchedAdSuccessfully();
    EXPECT_EQ(money.GetMoneyPearl() - before, 30) << "the finished offer pays no more";
}

TEST_F(WatchAdsOfferTest, ThePopupCountsHoursBeyondADay) {
    auto pearls = MakeOffer<PearlWatchAdsOffer>("Pearls", 3, 30);
    // 129,600 seconds are 36 hours. A display that wrapped at a day would read 12:00:00, and since
    // the clock stands still the full duration is left after the steps.
    pearls->durationSeconds = 129'600;
    Start({pearls});
    popup->OpenWindow();
    app().Step();
    EXPECT_EQ(popup->countDownTimerGlobal->text(), "36:00:00");
    EXPECT_EQ(popup->buttonWatchAdsLabel->text(), "Get Free!");
    EXPECT_TRUE(popup->buttonWatchAds->interactable());
    // The same label that offered the ad now counts down the pause, and the button stays locked
    // meanwhile.
    WatchAd();
    EXPECT_EQ(popup->buttonWatchAdsLabel->text(), "03:00");
    EXPECT_FALSE(popup->buttonWatchAds->interactable());
}

TEST_F(WatchAdsOfferTest, AnOfferThatCannotStartIsSkippedAndAnEmptyListHasNone) {
    auto look = MakeOffer<CustomizationWatchAdsOffer>("Look", 1, 1);
    auto planks = MakeOffer<InventoryItemWatchAdsOffer>("Planks", 2, 5);
    z_WatchAdsOfferController& controller = Start({look, planks});
    EXPECT_EQ(controller.currenOffer(), planks.get()) << "without a local player the look cannot start";
    // Both controllers are given the same banner, so the first must be gone before the second
    // starts.
    engine::DestroyImmediate(controller.gameObject());

    z_WatchAdsOfferController& empty = Start({});
    EXPECT_FALSE(empty.hasOffer());
    // The game is still in the main menu, so that state alone does not bring the banner up; there
    // must be an offer too.
    EXPECT_FALSE(banner->gameObject().activeSelf());
}

TEST_F(WatchAdsOfferTest, AnOfferThatEndedBeforeTheStartGivesWayToTheNext) {
    auto first = MakeOffer<PearlWatchAdsOffer>("First", 3, 30);
    auto second = MakeOffer<ShellWatchAdsOffer>("Second", 3, 40);
    z_WatchAdsOfferController& controller = Start({first, second});
    ASSERT_EQ(controller.currenOffer(), first.get());
    controller.OnWatchedAdSuccessfully();
    controller.Save();
    engine::DestroyImmediate(controller.gameObject());

    // An offer made here without its own duration runs 24 hours (the last test finds 23 left after
    // one), so 25 hours outlast it although just 1 of its 3 ads was watched.
    now += 25h;
    auto firstAgain = MakeOffer<PearlWatchAdsOffer>("First", 3, 30);
    auto secondAgain = MakeOffer<ShellWatchAdsOffer>("Second", 3, 40);
    z_WatchAdsOfferController& next = Start({firstAgain, secondAgain});
    EXPECT_EQ(next.currenOffer(), secondAgain.get());
    // The index counts from 0, so 1 is the second offer in the list.
    EXPECT_EQ(next.model().currentOfferIndex, 1);
}

// Reading a plain offer needs no scene or controller, hence no fixture. A kept -5 would ask for
// eight ads to reach a target of 3.
TEST(WatchAdsOfferSaveTest, ANegativeStoredCountReadsAsNone) {
    PearlWatchAdsOffer offer;
    BaseWatchAdsOfferSave save;
    save.watchedCount = -5;
    offer.Deserialize(save);
    EXPECT_EQ(offer.watchedCount, 0);
}

TEST_F(WatchAdsOfferTest, TheCurrentOfferComesBackWithItsProgress) {
    auto first = MakeOffer<PearlWatchAdsOffer>("First", 3, 30);
    z_WatchAdsOfferController& controller = Start({first});
    controller.OnWatchedAdSuccessfully();
    // Save is not called by the test here, so the count must have been stored by the ad's success
    // or by the controller's own teardown.
    engine::DestroyImmediate(controller.gameObject());

    now += 1h;
    auto again = MakeOffer<PearlWatchAdsOffer>("First", 3, 30);
    z_WatchAdsOfferController& next = Start({again});
    ASSERT_EQ(next.currenOffer(), again.get());
    EXPECT_EQ(again->watchedCount, 1);
    // The offer's end is kept across the restart: 24 hours less the one that passed, not a fresh
    // 24.
    EXPECT_EQ(again->timeLeft(next.Now()), 23h);
}

}  // namespace
}  // namespace monetization_test
