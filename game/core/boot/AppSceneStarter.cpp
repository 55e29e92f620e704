/*
 * Checks how long the player was away, then brings the scene's managers up one at a time. Each
 * awaited step must finish before the next begins, and a missing or failing manager ends the
 * sequence there.
 */
#include "game/core/boot/AppSceneStarter.hpp"

#include <chrono>

#include "game/core/GameManager.hpp"
#include "game/core/boot/RequiredSingleton.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/LocalDateText.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/PropsController.hpp"

namespace Torvane {

void AppSceneStarter::ResetOffersIfLongDontEnterGame() {
    ZudiDuveziviz* analytics = ZudiDuveziviz::Instance();
    if (!analytics) return;
    const int32_t resetDays = RemoteConfig::GetInt("ResetOfferTotalDays", 15);
    const auto now = std::chrono::system_clock::now();
    // With 15 days set, a 16-day gap resets the offers and a 14-day gap does not; a stored date
    // that cannot be parsed skips the reset.
    if (const auto lastStart = local_date_text::Parse(analytics->model().dateStartGame);
        lastStart && now - *lastStart > std::chrono::hours(24) * resetDays)
        if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
            offers->ResetSmartOffers();
    // Written after the comparison, which would otherwise measure the gap from now.
    analytics->model().dateStartGame = local_date_text::Format(now);
}

engine::Task<> AppSceneStarter::StartScene() {
    ResetOffersIfLongDontEnterGame();
    co_await InitRequired<SaveLoadManager>();
    co_await InitRequired<GameManager>();
    RequiredSingleton<PropsController>().Init();
}

}  // namespace Torvane
