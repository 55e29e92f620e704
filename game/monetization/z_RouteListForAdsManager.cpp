#include "game/monetization/z_RouteListForAdsManager.hpp"

namespace {

using Milliseconds = std::chrono::milliseconds;

}  // namespace

std::chrono::milliseconds z_RouteListForAdsManager::GetCooldownTime() {
    return clock_.Until(AdClock::TimePoint(Milliseconds(cooldown.Value())));
}

void z_RouteListForAdsManager::OnWatchedAd() {
    const auto end = clock_.Now() + kCooldown;
    cooldown.SetValue(std::chrono::duration_cast<Milliseconds>(end.time_since_epoch()).count());
    cooldown.Save();
}
