/*
 * Drives the countdowns and visibility of timed offers in the shop, on offer badges and in the
 * pause menu. The timers keep a copy of an offer and fetch it again by type from
 * SmartOfferItemsController on each Update, so a change made there shows up without a
 * subscription. The pause menu view keeps no copy: it refreshes when enabled and on the
 * controller's status event.
 */
#include "game/monetization/offers/OfferTimers.hpp"

#include <algorithm>
#include <cstdio>

#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace Torvane::UI::Windows {

namespace {

// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

std::optional<SmartOffer> LastOffer(bool (*matches)(const SmartOffer&, SmartOfferType), SmartOfferType type) {
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    if (!offers) return std::nullopt;
    const std::vector<SmartOffer>& list = offers->smartOffers.Value();
    // Searches from the back, so the last matching entry in the list wins. The result is a copy
    // and does not depend on the list afterwards.
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&](const SmartOffer& offer) { return matches(offer, type); });
    return found == list.rend() ? std::nullopt : std::optional<SmartOffer>(*found);
}

// The offer as it stands now, by its type.
std::optional<SmartOffer> Refreshed(const std::optional<SmartOffer>& offer) {
    // An empty offer stays empty: once lost, it is not looked for again until Start or OnEnable
    // chooses anew.
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    if (!offer || !offers) return std::nullopt;
    return offers->GetSmartOffer(offer->type);
}

GameState CurrentState() {
    const GameManager* game = GameManager::Instance();
    return game ? game->gameState() : GameState::None;
}

}  // namespace

// Whole seconds, rounded down: 19,000,000 ticks left give 1. An end date in the past gives 0, not
// a negative number.
int64_t SecondsLeft(const SmartOffer& offer) {
    return std::max<int64_t>(0, (offer.endDate.ticksUtc - LocalDateTime::Now().ticksUtc) / kTicksPerSecond);
}

void ActiveOfferTypeTimer::Start() {
    observed_ = LastOffer([](const SmartOffer& offer, SmartOfferType type) { return offer.type == type; },
                          observerType);
}

void ActiveOfferTypeTimer::Update() {
    observed_ = Refreshed(observed_);
    // A missing offer hides the timer just as an inactive one does.
    if (!observed_ || !observed_->active) {
        gameObject().SetActive(false);
        return;
    }
    if (!timerText) return;
    const int64_t left = SecondsLeft(*observed_);
    timerText->SetText(left > 0 ? Kestrix::Utils::MyUtils::ConvertToShortSaveTime(static_cast<float>(left))
                                : kZeroText);
}

void ActiveOfferTypeTimer::Button_OpenShop() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->shopWindow)
        ui->shopWindow->OpenWindow(ShopWindow::ShopPage::ActiveOfferTemporary,
                                   CurrentState() == GameState::MainMenu);
    // The click is reported whether or not there was a shop window to open.
    ZudiDuveziviz::ReportSmartOfferOperation(engine::EnumName(observerType),
                                             ZudiDuveziviz::SmartOfferTypeOperation::Click, "");
}

// Follows any offer that CanObserveOffer accepts; the type passed is only a filler, as the
// predicate ignores it.
void ShopActiveOfferTimer::Start() {
    observed_ = LastOffer([](const SmartOffer& offer, SmartOfferType) { return CanObserveOffer(offer); },
                          SmartOfferType::None);
}

void ShopActiveOfferTimer::Update() {
    observed_ = Refreshed(observed_);
    if (!observed_ || !observed_->active || !timerText) return;
    // At zero the text is left as it last stood, unlike ActiveOfferTypeTimer, which switches to
    // kZeroText.
    if (const int64_t left = SecondsLeft(*observed_); left > 0)
        timerText->SetText(Kestrix::Utils::MyUtils::ConvertToShortSaveTime(static_cast<float>(left)));
}

void ShopActiveOfferTimer::DisableCurrentOffer() {
    if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance(); offers && observed_)
        offers->DisableOffer(observed_->type);
}

// 3725 seconds give 01:02:05. Hours do not wrap at a day, so 90000 give 25:00:00.
std::string SmartOfferItemsView::FormatRemaining(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

ShopWindow::ShopPage SmartOfferItemsView::GetShopPage() {
    // Every state but Pause leads to Perls, including None when there is no game manager.
    return CurrentState() == GameState::Pause ? ShopWindow::ShopPage::Items : ShopWindow::ShopPage::Perls;
}

// Only changes the page of a shop that is already open; it does not open a closed one.
void SmartOfferItemsView::ChangePageShop() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->shopWindow && ui->shopWindow->isOpen()) ui->shopWindow->OpenWindow(GetShopPage());
}

void SmartOfferItemsView::OnEnable() {
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    offer_ = offers ? offers->GetSmartOffer(smartOfferType) : std::nullopt;
}

void SmartOfferItemsView::Update() {
    offer_ = Refreshed(offer_);
    if (!offer_) return;
    // Both tests are needed, since an offer can be past its end date while still marked active.
    // When either fails, the open shop is sent to the page GetShopPage picks.
    if (offer_->active && offer_->endDate.ticksUtc >= LocalDateTime::Now().ticksUtc) {
        gameObject().SetActive(true);
        if (countDownTimer) countDownTimer->SetText(FormatRemaining(SecondsLeft(*offer_)));
        return;
    }
    ChangePageShop();
}

void SmartOfferViewMenuPause::OnEnable() {
    // The first refresh catches up with the current status, as the event only tells of later
    // changes. The handler captures this, so OnDisable has to remove it under the same owner key.
    UpdateViewVisible();
    SmartOfferItemsController::OfferActiveStatusChanged().Subscribe([this](bool) { UpdateViewVisible(); },
                                                                    this);
}

void SmartOfferViewMenuPause::OnDisable() {
    SmartOfferItemsController::OfferActiveStatusChanged().UnsubscribeOwner(this);
}

void SmartOfferViewMenuPause::UpdateViewVisible() {
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    if (!offers) return;
    // Only turns frames on; the frame of an offer that is not active is left as it is.
    for (const SmartOfferFrame& entry : _frames)
        if (entry.frame && offers->IsActiveOffer(entry.offerType)) entry.frame->SetActive(true);
}

}  // namespace Torvane::UI::Windows
