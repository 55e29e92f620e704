#include "game/monetization/z_AdManager.hpp"

#include "engine/core/Log.hpp"

void z_AdManager::TryShow(const z_AdPlacement& placement, const std::function<void(bool)>& callback) {
    const bool rewarded = provider_ && provider_(placement);
    if (!provider_)
        engine::LogInfo("No ad provider: the ad of placement '" + placement.name + "' is not shown");
    if (callback) callback(rewarded);
}
