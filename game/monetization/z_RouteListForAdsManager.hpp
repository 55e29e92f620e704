#pragma once

#include <chrono>

#include "game/monetization/z_LocalClock.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// The cooldown between route pages given for watched ads: its end on the local clock, kept on the
// device across sessions.
class z_RouteListForAdsManager : public z_Singleton<z_RouteListForAdsManager> {
public:
    float cooldownAfterAdsWatched = 600.0f;

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    bool IsCooldown() { return GetCooldownTime().count() > 0; }
    std::chrono::milliseconds GetCooldownTime() { return clock_.Until(cooldown.Value()); }
    // Starts the cooldown and stores its end at once.
    void OnWatchedAd();

private:
    AdClock clock_;
    z_SavableVar<StoredLocalDate> cooldown{
        z_FileSystemType::PlayerNotSynced, {}, declaredBy<z_RouteListForAdsManager>, "cooldown"};
};
