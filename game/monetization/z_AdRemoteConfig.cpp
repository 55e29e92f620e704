/*
 * Overwrites ad placement settings and provider priorities with remote values. Each lookup passes
 * the present value as its default, and Init is the entry to both parts, doing nothing when its
 * singleton is missing.
 */
#include "engine/core/SceneObject.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdPlacementApplyRemoteConfig.hpp"
#include "game/monetization/z_AdProviderApplyRemoteConfig.hpp"

void z_AdPlacementApplyRemoteConfig::Init() {
    if (const z_AdPlacementApplyRemoteConfig* config = Instance()) config->Apply();
}

void z_AdPlacementApplyRemoteConfig::Apply() const {
    for (const z_AdPlacementRef& placement : placements) {
        if (!placement) continue;
        // For a placement named "Boost" the first variable read is "ad.placement.Boost.enabled".
        const std::string prefix = "ad.placement." + placement->name;
        placement->enabled = RemoteConfig::GetBool(prefix + ".enabled", placement->enabled);
        placement->ignoreAllTimeouts =
            RemoteConfig::GetBool(prefix + ".ignoreAllTimeouts", placement->ignoreAllTimeouts);
        placement->startTimeoutInSeconds =
            RemoteConfig::GetInt(prefix + ".startTimeoutInSeconds", placement->startTimeoutInSeconds);
        placement->timeoutInSeconds =
            RemoteConfig::GetInt(prefix + ".timeoutInSeconds", placement->timeoutInSeconds);
    }
}

void z_AdProviderApplyRemoteConfig::Init() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads) return;
    // The manager fills this list during its own start-up; run before that, the loop finds no
    // providers to tune.
    for (const engine::Ref<z_BaseAdProvider>& provider : ads->providers)
        if (provider)
            provider->priority = RemoteConfig::GetInt(
                "ad.provider." + provider->gameObject().name() + ".priority", provider->priority);
    // Sorted once, after all priorities are in, because TryShow takes the first provider in the
    // list with a loaded ad.
    ads->SortProviders();
}
