/*
 * Keeps one offer current out of an ordered list, moves on when it is finished, and decides which
 * banner is visible. The saved record holds the index and a snapshot of that offer: loading puts
 * the snapshot back into the offer object, saving takes a new one. The search only goes forward
 * through the list, and an index of -1 means that no offer is current.
 */
#include "game/monetization/watchads/z_WatchAdsOfferController.hpp"

#include "game/core/GameManager.hpp"
#include "game/monetization/watchads/WatchAdsOfferBanner.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"

namespace {

void Show(const engine::Ref<WatchAdsOfferBanner>& banner, bool shown) {
    if (banner) banner->gameObject().SetActive(shown);
}

}  // namespace

BaseWatchAdsOffer* z_WatchAdsOfferController::currenOffer() {
    const int32_t index = model().currentOfferIndex;
    return IsIndex(index) ? offers[static_cast<size_t>(index)].get() : nullptr;
}

void z_WatchAdsOfferController::Start() {
    Init().Forget();
}

void z_WatchAdsOfferController::OnAfterLoad() {
    WatchAdsOfferControllerSave& record = model();
    // The list may be shorter than when the record was saved; a stale index becomes -1, so the
    // search below starts from the first offer.
    if (!IsIndex(record.currentOfferIndex)) record.currentOfferIndex = -1;
    BaseWatchAdsOffer* offer = currenOffer();
    // The saved progress must be restored before the checks below, which judge expiry and
    // completion by it.
    if (offer && record.currentOfferSave) offer->Deserialize(*record.currentOfferSave);
    if (!offer || offer->IsExpired(Now()) || offer->IsCompleted()) SearchNextOffer();
}

void z_WatchAdsOfferController::OnBeforeSave() {
    BaseWatchAdsOffer* offer = currenOffer();
    model().currentOfferSave = offer ? std::optional(offer->Serialize()) : std::nullopt;
}

void z_WatchAdsOfferController::SearchNextOffer() {
    WatchAdsOfferControllerSave& record = model();
    // Starts after the current offer: from index 1 it tries 2, 3 and so on, from -1 it starts at
    // 0. It doesn't wrap round.
    for (int32_t index = std::max(record.currentOfferIndex + 1, 0); IsIndex(index); ++index) {
        BaseWatchAdsOffer& offer = *offers[static_cast<size_t>(index)];
        if (!offer.CanStart() || offer.watchedCount >= offer.watchedTarget ||
            !offer.CanShowForCurrentPlayer())
            continue;
        record.currentOfferIndex = index;
        offer.Reset(Now());
        Save();
        z_GameplayAnalytics::ReportWatchAdsOffer(offer.name, "Start");
        return;
    }
    record.currentOfferIndex = -1;
}

void z_WatchAdsOfferController::OnWatchedAdSuccessfully() {
    BaseWatchAdsOffer* offer = currenOffer();
    if (!offer) return;
    offer->OnWatchedAdSuccessfully(Now());
    // Advance first, then save, so that the file also records the case where no offer is left; the
    // search itself saves only when it finds one.
    if (offer->watchedCount >= offer->watchedTarget) SearchNextOffer();
    Save();
}

void z_WatchAdsOfferController::Update() {
    if (initialized()) ShowBanners();
}

void z_WatchAdsOfferController::ShowBanners() {
    const BaseWatchAdsOffer* offer = currenOffer();
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Nothing to switch off here: an active banner deactivates itself in its own Update when the
    // offer is gone.
    if (!offer) return;
    const Torvane::GameState state = game ? game->gameState() : Torvane::GameState::None;
    const bool menu = state == Torvane::GameState::MainMenu || state == Torvane::GameState::Pause;
    // With the default 60 the limit is 60000 ms: a wait of 45000 shows the banner in play, one of
    // 90000 doesn't.
    const bool soon = offer->adWatchWillAvailableInTime(Now()).count() <=
                      int64_t{showBannerInGameWhenAdsAvailableInSeconds} * 1000;
    Show(bannerInMenu, menu);
    Show(bannerInGame, state == Torvane::GameState::InGame && soon);
}
