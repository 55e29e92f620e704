/*
 * Checks the limit on rewarded ads, kept apart for pearls and shells: five paid ads, then a time
 * out of six hours in which a countdown replaces the watch button. A test that needs a saved
 * record writes it first, because StartLimiter loads the record. Buttons are made after that, and
 * Watch presses one and steps frames until its ad is over. The limiter's model, its timers and the
 * player's money then show what the ad changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ads/AdRewardTimeoutListener.hpp"
#include "game/monetization/ads/ShowAdsReward.hpp"
#include "game/monetization/z_AdsLimiter.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/monetization/AdsTestWorld.hpp"

namespace monetization_test {
namespace {

using Torvane::Island::CurrencyType;

// A watch button of one currency with its countdown beside it.
struct WatchButton {
    ShowAdsReward* reward = nullptr;
    AdRewardTimeoutListener* listener = nullptr;
    bool ButtonShown() const { return listener->showAdsButton->activeSelf(); }
    bool CountdownShown() const { return listener->timeoutObj->activeSelf(); }
};

class AdsLimiterTest : public AdsTestWorld {
protected:
    AdsLimiterTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("player_test");
        // One watched ad pays 10 pearls or 5 shells; the sums in the tests below rest on these two
        // numbers.
        money.pearlPacks = {{PerlsPackShopType::WatchAd, false, true, 10, 0}};
        money._exchangePacks = {
            {ShellPearlsPackShopType::Exchange_ShellPearl_WatchAds, false, false, 5, 0, 0}};
        // The provider has to be a child of the manager before Start initialises it.
        AddProvider("Net");
        Start();
    }
    // The task is dropped, yet the tests read the model straight after this call, so the record
    // must be loaded without stepping a frame.
    z_AdsLimiter& StartLimiter() {
        z_AdsLimiter& limiter = engine::SceneObject::Create("AdsLimiter").AddComponent<z_AdsLimiter>();
        limiter.Init().Forget();
        return limiter;
    }
    WatchButton Button(CurrencyType currency) {
        engine::SceneObject& holder = engine::SceneObject::Create(engine::EnumName(currency));
        // Kept inactive until every field is set, so that neither component wakes with empty
        // references.
        holder.SetActive(false);
        WatchButton button;
        button.reward = &holder.AddComponent<ShowAdsReward>();
        button.reward->currencyType = currency;
        // Gives each currency a placement of its own, such as "ShopMoney" for CurrencyType::Money.
        button.reward->adPlacement = testing_support::RewardedPlacement("Shop" + engine::EnumName(currency));
        button.listener = &holder.AddComponent<AdRewardTimeoutListener>();
        button.listener->_currencyType = currency;
        button.listener->showAdsButton =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Button"));
        button.listener->timeoutObj =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Countdown"));
        button.listener->timeoutText = engine::SceneObject::Create("Text").AddComponent<engine::ui::Text>();
        holder.SetActive(true);
        return button;
    }
    // On return the ad is over, so the caller can read money and counts at once.
    void Watch(const WatchButton& button) {
        button.reward->Button_WatchAd();
        testing_support::StepWhileAdShows(app());
    }
    // Lies directly under Game and not in the player's folder, so the limit belongs to the device.
    std::filesystem::path LimiterFile() const { return data_.path() / "Game" / "AdsLimiter.json"; }

    // Member initialisers run before the constructor's body, which already fills the packs of this
    // object.
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
};

TEST_F(AdsLimiterTest, TheFifthPaidPearlAdStartsTheTimeOutAndOnlyThePearlButtonGivesWay) {
    z_AdsLimiter& limiter = StartLimiter();
    const WatchButton pearls = Button(CurrencyType::Money);
    const WatchButton shells = Button(CurrencyType::MoneyTrade);
    const int32_t before = money.GetMoneyPearl();
    // Four ads pay 4 x 10 = 40 pearls and lower the count from 5 to 1, so the button is still
    // there.
    for (int ad = 1; ad <= 4; ++ad) Watch(pearls);
    EXPECT_EQ(money.GetMoneyPearl(), before + 40);
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 1);
    EXPECT_TRUE(pearls.ButtonShown());
    Watch(pearls);
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 0);
    // Six hours are 6 x 3600 = 21600 seconds. The tolerance of one second covers the frames in
    // which the countdown has already run.
    EXPECT_NEAR(limiter.GetTimer(CurrencyType::Money), 21600.0f, 1.0f);
    EXPECT_FALSE(pearls.ButtonShown());
    EXPECT_TRUE(pearls.CountdownShown());
    EXPECT_TRUE(shells.ButtonShown());
    EXPECT_FLOAT_EQ(limiter.GetTimer(CurrencyType::MoneyTrade), 0.0f);

    const int32_t shellsBefore = money.GetMoneyShell();
    Watch(shells);
    EXPECT_EQ(money.GetMoneyShell(), shellsBefore + 5);
    // The shells have a count of their own: one ad takes it from 5 to 4, although the pearls are
    // at 0.
    EXPECT_EQ(limiter.model().canShowRewarded_ShellPearls, 4);
    app().Step();
    // A little less than six hours is left, so the hours read 05; the minutes and seconds depend
    // on the frames stepped.
    EXPECT_EQ(pearls.listener->timeoutText->text().substr(0, 3), "05:") << "hh:mm:ss of the time left";
}

TEST_F(AdsLimiterTest, AnAdClosedEarlyOrOfAnotherCurrencyCountsAndPaysNothing) {
    z_AdsLimiter& limiter = StartLimiter();
    const WatchButton pearls = Button(CurrencyType::Money);
    const WatchButton doubloons = Button(CurrencyType::PvpDooblons);
    // The constructor adds a single provider without naming a type, which makes it a
    // ScriptedAdProvider, so the cast holds.
    auto& net = static_cast<testing_support::ScriptedAdProvider&>(*manager.providers.front());
    // The result of `watch` decides whether the ad was seen to its end; false plays one that is
    // closed early.
    net.watch = [] { return false; };
    const int32_t before = money.GetMoneyPearl();
    Watch(pearls);
    EXPECT_EQ(money.GetMoneyPearl(), before);
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 5);
    net.watch = [] { return true; };
    EXPECT_EQ(ShowAdsReward::GetCountAdd(CurrencyType::PvpDooblons), 0);
    // This ad is watched to its end, so the unchanged counts come from its currency and not from a
    // missing reward.
    Watch(doubloons);
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 5);
    EXPECT_EQ(limiter.model().canShowRewarded_ShellPearls, 5);
}

TEST_F(AdsLimiterTest, ASavedTimeOutResumesWithItsCountdownAndReturnsTheButtonAfterItsPlay) {
    std::filesystem::create_directories(LimiterFile().parent_path());
    // The temporary stream closes at the end of the statement, so the whole record is on disk
    // before the limiter reads it.
    std::ofstream(LimiterFile()) << R"({"canShowRewarded_Pearls": 0, "canShowRewarded_ShellPearls": 5,
                                        "timeoutPearls": 40.0, "timeoutShellPearls": 0.0})";
    z_AdsLimiter& limiter = StartLimiter();
    const WatchButton pearls = Button(CurrencyType::Money);
    EXPECT_FALSE(pearls.ButtonShown());
    EXPECT_TRUE(pearls.CountdownShown());
    // Of the 40 saved seconds 39 pass first, and the 1.5 below bring the total to 40.5, just past
    // the end. The count then returns to the full 5.
    StepSeconds(39.0f);
    EXPECT_FALSE(pearls.ButtonShown());
    StepSeconds(1.5f);
    EXPECT_TRUE(pearls.ButtonShown());
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 5);
    EXPECT_FLOAT_EQ(limiter.GetTimer(CurrencyType::Money), 0.0f);
}

TEST_F(AdsLimiterTest, TheOlderStoresRecordMovesOnceIntoTheDeviceFolder) {
    Torvane::UI::Windows::AdsLimitData old;
    // Two differs from the five of a fresh record, so finding it later proves that the old record
    // was read.
    old.canShowRewarded_ShellPearls = 2;
    Torvane::z_SaveStore::Save(std::string_view(engine::SerializeRecord(old)), "Saves/adsLimit");
    z_AdsLimiter& limiter = StartLimiter();
    EXPECT_EQ(limiter.model().canShowRewarded_ShellPearls, 2);
    // The old record is gone after the move, so a later start cannot bring its counts back over
    // newer ones.
    EXPECT_FALSE(Torvane::z_SaveStore::Exists("Saves/adsLimit"));
    EXPECT_TRUE(std::filesystem::exists(LimiterFile()));
}

TEST_F(AdsLimiterTest, AnEditedFileGivesNoMoreThanFiveAdsAndSixHours) {
    std::filesystem::create_directories(LimiterFile().parent_path());
    // Each value leaves its range on one side: 99 becomes 5, -3 becomes 0, -5 seconds become 0,
    // and 1e9 seconds become 21600.
    std::ofstream(LimiterFile()) << R"({"canShowRewarded_Pearls": 99, "canShowRewarded_ShellPearls": -3,
                                        "timeoutPearls": -5.0, "timeoutShellPearls": 1e9})";
    z_AdsLimiter& limiter = StartLimiter();
    EXPECT_EQ(limiter.model().canShowRewarded_Pearls, 5);
    EXPECT_EQ(limiter.model().canShowRewarded_ShellPearls, 0);
    EXPECT_FLOAT_EQ(limiter.GetTimer(CurrencyType::Money), 0.0f);
    EXPECT_FLOAT_EQ(limiter.GetTimer(CurrencyType::MoneyTrade), 21600.0f);
}

}  // namespace
}  // namespace monetization_test
