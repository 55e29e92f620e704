/*
 * Draws the current offer for the banner and the popup and starts the ad on a click. Both views
 * hold no offer of their own: each frame they ask the controller for it again and read the wait,
 * progress and time left at the controller's clock. Without a controller or an offer the banner
 * switches its object off and the popup closes. A rewarded ad goes back to the controller, and the
 * views pick up the new count on a later frame.
 */
#include <chrono>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/watchads/WatchAdsOfferBanner.hpp"
#include "game/monetization/watchads/WatchAdsOfferPopup.hpp"
#include "game/monetization/watchads/z_WatchAdsOfferController.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"

namespace {

// "mm:ss" of a wait; a passed moment reads 00:00.
std::string MinutesSeconds(std::chrono::milliseconds wait) {
    // Clamped before the division, so a wait of -500 ms is formatted as 0 seconds; 90500 ms goes
    // in as 90.5.
    return z_NumberExtensions::SecondsToTimerString(
        static_cast<float>(std::max<int64_t>(wait.count(), 0)) / 1000.0f, "mm\\:ss");
}

// Whole hours of any number of digits, then ":mm:ss".
std::string HoursMinutesSeconds(std::chrono::milliseconds left) {
    // 3725000 ms gives 3725 seconds: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
    const int64_t seconds = left.count() / 1000;
    const int64_t hours = seconds / 3600;
    const int64_t minutes = std::abs(seconds / 60 % 60);
    const int64_t rest = std::abs(seconds % 60);
    const auto two = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::to_string(hours) + ":" + two(minutes) + ":" + two(rest);
}

void Paint(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Image>& background,
           const BaseWatchAdsOffer& offer) {
    if (icon) icon->SetSpriteName(offer.GetIcon());
    if (background) background->SetColor(offer.backgroundColor);
}

}  // namespace

// Picture and colour are set here alone, once per enabling; Update refreshes just the counter.
void WatchAdsOfferBanner::OnEnable() {
    z_WatchAdsOfferController* controller = z_WatchAdsOfferController::Instance();
    if (const BaseWatchAdsOffer* offer = controller ? controller->currenOffer() : nullptr)
        Paint(icon, background, *offer);
    else
        gameObject().SetActive(false);
}

void WatchAdsOfferBanner::Update() {
    z_WatchAdsOfferController* controller = z_WatchAdsOfferController::Instance();
    const BaseWatchAdsOffer* offer = controller ? controller->currenOffer() : nullptr;
    if (!offer) {
        gameObject().SetActive(false);
        return;
    }
    if (!labelCounter) return;
    // A non-null offer proves that the controller is there too, so it needs no check of its own.
    const StoredLocalDate now = controller->Now();
    // The wait comes before progress: after a watched ad the counter shows the countdown first,
    // and a count such as "2/5" once the next ad is available.
    if (!offer->isAdWatchAvailable(now))
        labelCounter->SetText(MinutesSeconds(offer->adWatchWillAvailableInTime(now)));
    else if (offer->watchedCount < 1)
        labelCounter->SetText("Free!");
    else
        labelCounter->SetText(std::to_string(offer->watchedCount) + "/" +
                              std::to_string(offer->watchedTarget));
}

void WatchAdsOfferPopup::OnClickWatchAds() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads) return;
    // The answer may come frames later, so the callback captures nothing of the popup and looks
    // the controller up afresh; the window may be gone by then.
    ads->TryShow(adPlacement, [](bool rewarded) {
        if (!rewarded) return;
        if (z_WatchAdsOfferController* controller = z_WatchAdsOfferController::Instance())
            controller->OnWatchedAdSuccessfully();
    });
}

void WatchAdsOfferPopup::Update() {
    PopupWindow::Update();
    if (!IsOpenWindow()) return;
    z_WatchAdsOfferController* controller = z_WatchAdsOfferController::Instance();
    const BaseWatchAdsOffer* offer = controller ? controller->currenOffer() : nullptr;
    if (!offer) {
        CloseWindow();
        return;
    }
    const StoredLocalDate now = controller->Now();
    Paint(icon, backgroundColor, *offer);
    if (labelRewardCount) labelRewardCount->SetText("x " + std::to_string(offer->playerRewardCount));
    // A single reward hides the count; "x 2" and up are shown.
    if (rewardCountRoot) rewardCountRoot->SetActive(offer->playerRewardCount > 1);
    if (labelCounter)
        labelCounter->SetText(std::to_string(offer->watchedCount) + "/" +
                              std::to_string(offer->watchedTarget));
    if (countDownTimerGlobal) countDownTimerGlobal->SetText(HoursMinutesSeconds(offer->timeLeft(now)));
    // One answer, taken at one moment, drives both label and button, so the button can't be
    // pressed while its label still counts down.
    const bool available = offer->isAdWatchAvailable(now);
    if (buttonWatchAdsLabel)
        buttonWatchAdsLabel->SetText(available ? "Get Free!"
                                               : MinutesSeconds(offer->adWatchWillAvailableInTime(now)));
    if (buttonWatchAds) buttonWatchAds->SetInteractable(available);
}
