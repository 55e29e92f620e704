#pragma once

#include <chrono>
#include <cstdint>

#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// The cooldown between route pages given for watched ads, kept on the device across sessions.
class z_RouteListForAdsManager : public z_Singleton<z_RouteListForAdsManager> {
public:
    static constexpr std::chrono::seconds kCooldown{600};

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    bool IsCooldown() { return GetCooldownTime().count() > 0; }
    std::chrono::milliseconds GetCooldownTime();
    // Starts the cooldown and stores its end at once.
    void OnWatchedAd();

private:
    AdClock clock_;
    // The cooldown's end in milliseconds of the system clock.
    z_SavableVar<int64_t> cooldown{z_FileSystemType::PlayerNotSynced, 0, declaredBy<z_RouteListForAdsManager>,
                                   "cooldown"};
};
