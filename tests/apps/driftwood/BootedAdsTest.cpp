/*
 * Runs the booted game with its shop open on the pearls page and takes a test ad from button press
 * to payout. OpenPearls has to come before WatchPearlAd, which insists that the button is active.
 * The outcome is then read from three places: the pearl balance, the limiter's count of ads left
 * and the analytics log on disk. The last test stays outside play and checks a hidden form in the
 * interface.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/ads/TestAd.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/SendBugReportWindow.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/UserReporterExample.hpp"
#include "game/monetization/ads/ShowAdsReward.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdsLimiter.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using engine::services::ads::TestAdAnswer;
using engine::services::ads::TestAdSettings;
using Torvane::Island::CurrencyType;

// The booted game in play with its shop open on the pearls page, the test ad answered as set.
class BootedAdsTest : public booted_test::BootedInGameTest {
protected:
    void OpenPearls() {
        Torvane::GameManager::Instance()->ChangeState(Torvane::GameState::Shop);
        app().Step();
        Ui().shopWindow->OpenWindow(ShopPage::Perls);
        app().Step();
    }
    static ShowAdsReward& WatchButton(CurrencyType currency) {
        // Inactive children are searched too, so a button on a closed page is still found. The
        // result is a reference, so a missing button throws instead of returning null.
        for (ShowAdsReward* button :
             Ui().shopWindow->gameObject().GetComponentsInChildren<ShowAdsReward>(true))
            if (button->currencyType == currency) return *button;
        throw std::logic_error("no watch button for " + engine::EnumName(currency));
    }
    // Presses the pearl watch button as a player would and waits for the ad's end.
    void WatchPearlAd() {
        // CurrencyType::Money stands for pearls here: its payout is checked against GetMoneyPearl.
        ShowAdsReward& button = WatchButton(CurrencyType::Money);
        ASSERT_TRUE(button.gameObject().activeInHierarchy());
        // Raising the event runs the listeners without any pointer hit test, which is why the
        // button's visibility is asserted first.
        button.transform()
            .Find("WatchAdButton")
            ->gameObject()
            .GetComponent<engine::ui::Button>()
            ->onClick()
            .Raise();
        app().Step();
        // The ad must be seen running first, otherwise the wait below would succeed at once
        // although no ad had started.
        ASSERT_TRUE(z_AdManager::Instance()->isAnyAdShowing());
        ASSERT_TRUE(StepUntil([] { return !z_AdManager::Instance()->isAnyAdShowing(); }, 600));
    }
    std::vector<nlohmann::json> AdEvents() const {
        std::vector<nlohmann::json> events;
        // A log that does not exist yet gives an empty list, because the first getline fails. A
        // line that is not valid JSON throws.
        std::ifstream file(data_.path() / "Logs" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == "Ads") events.push_back(event["params"]);
        }
        return events;
    }
    static int32_t Pearls() { return MoneyManager::Instance()->GetMoneyPearl(); }
    static int32_t PearlAdsLeft() { return z_AdsLimiter::Instance()->model().canShowRewarded_Pearls; }
};

TEST_F(BootedAdsTest, AWatchedPearlAdPaysTheWatchAdPackIsReportedAndCountsOverARestart) {
    OpenPearls();
    const int32_t before = Pearls();
    const int32_t pack = ShowAdsReward::GetCountAdd(CurrencyType::Money);
    // With a pack of zero the balance checks would pass without any payment.
    ASSERT_GT(pack, 0);
    WatchPearlAd();
    EXPECT_EQ(Pearls(), before + pack);
    EXPECT_EQ(PearlAdsLeft(), 4);
    // The nested braces build an object, {"Mediation": {"ShopPearls": "PlayerRewarded"}}, and the
    // logged params must equal it exactly.
    const nlohmann::json rewarded = {{"Mediation", {{"ShopPearls", "PlayerRewarded"}}}};
    const std::vector<nlohmann::json> events = AdEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), rewarded), events.end())
        << nlohmann::json(events).dump();
    EXPECT_EQ(Errors(), "");

    Restart();
    EXPECT_EQ(PearlAdsLeft(), 4) << "the count is kept on the device";
    EXPECT_EQ(Pearls(), before + pack);
}

TEST_F(BootedAdsTest, ASkippedAdPaysAndCountsNothing) {
    TestAdSettings::Get().answer = TestAdAnswer::Skip;
    OpenPearls();
    const int32_t before = Pearls();
    WatchPearlAd();
    EXPECT_EQ(Pearls(), before);
    // The full allowance is still there, whereas a watched ad brings it down to 4.
    EXPECT_EQ(PearlAdsLeft(), 5);
    EXPECT_TRUE(Ui().shopWindow->isOpen());
}

using BootedMenuTest = booted_test::BootedGameTest;

TEST_F(BootedMenuTest, TheSampleReportFormWaitsHiddenBesideTheBugReportWindow) {
    engine::Transform* canvas = Ui().SendBugReportWindow->transform().parent();
    ASSERT_NE(canvas, nullptr);
    engine::Transform* form = canvas->Find("UserReporterExample");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->gameObject().activeSelf());
    const UserReporterExample* example = form->gameObject().GetComponent<UserReporterExample>();
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->sendButton);
    EXPECT_TRUE(example->text);
}

}  // namespace
