/*
 * Plays through a rewarded ad as a player would: opens the pearl page of the shop, clicks the
 * watch button, waits out the countdown, clicks the reward button and checks the pearl balance.
 * The test ad's answer is set before the game boots, so that the ad waits for those clicks.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/Find.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ads/ShowAdsReward.hpp"
#include "game/monetization/ads/z_AdMockInEditor.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using engine::services::ads::TestAdAnswer;
using engine::services::ads::TestAdSettings;

// The booted game in a window, its test ad left to the player.
class BootedWindowAdsTest : public booted_window::BootedWindowFixture {
protected:
    void SetUp() override {
        TestAdSettings::Get().answer = TestAdAnswer::Player;
        BootedWindowFixture::SetUp();
    }
    // Buttons for other currencies are passed over. If none matches, the exception fails the test
    // at once.
    static engine::SceneObject& PearlWatchButton() {
        for (ShowAdsReward* button :
             Ui().shopWindow->gameObject().GetComponentsInChildren<ShowAdsReward>(true))
            if (button->currencyType == Torvane::Island::CurrencyType::Money)
                return button->transform().Find("WatchAdButton")->gameObject();
        throw std::logic_error("no pearl watch button");
    }
    static z_AdMockInEditor& TestAd() { return *engine::FindObjectOfType<z_AdMockInEditor>(true); }
};

TEST_F(BootedWindowAdsTest, APlayerWatchesTheTestAdToItsEndAndTakesTheReward) {
    Ui().shopWindow->OpenWindow(ShopPage::Perls);
    Step();
    // The reward is checked against this balance, so the test doesn't depend on how many pearls
    // the game starts with.
    const int32_t before = MoneyManager::Instance()->GetMoneyPearl();
    Click(PearlWatchButton());
    z_AdMockInEditor& ad = TestAd();
    ASSERT_TRUE(ad.isShowing()) << "the test ad covers the screen";
    EXPECT_FALSE(ad.yesRewardButton->gameObject().activeSelf()) << "no reward before the countdown";
    // These frames must outlast the ad's countdown, as the reward button is expected to be
    // inactive before them and active after.
    for (int frame = 0; frame < 160; ++frame) Step();
    ASSERT_TRUE(ad.isShowing()) << "the window waits for the player";
    ASSERT_TRUE(ad.yesRewardButton->gameObject().activeSelf());
    Click(ad.yesRewardButton->gameObject());
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_FALSE(ad.isShowing());
    EXPECT_FALSE(z_AdManager::Instance()->isAnyAdShowing());
    // The expected gain is asked of the game, so a changed reward amount needs no edit here.
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyPearl(),
              before + ShowAdsReward::GetCountAdd(Torvane::Island::CurrencyType::Money));
}

}  // namespace
