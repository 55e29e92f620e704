/*
 * Starts the cooldown by storing its end, counted from now.
 */
#include "game/monetization/z_RouteListForAdsManager.hpp"

void z_RouteListForAdsManager::OnWatchedAd() {
    cooldown.SetValue(clock_.NowDate().Plus(cooldownAfterAdsWatched));
    cooldown.Save();
}
