#pragma once

#include <functional>
#include <string>

#include "game/utils/singletons/z_InitializedSingleton.hpp"

// One place in the game that may show an ad; authored per button.
struct z_AdPlacement {
    std::string name;
};

// The rewarded-ad manager. There are no ad networks yet: without a provider every request is
// answered at once with no reward.
class z_AdManager : public z_InitializedSingleton<z_AdManager> {
public:
    // Shows an ad of the placement; true when the reward was earned.
    using Provider = std::function<bool(const z_AdPlacement&)>;

    void SetProvider(Provider provider) { provider_ = std::move(provider); }
    // Asks the provider for an ad and calls back whether its reward was earned.
    void TryShow(const z_AdPlacement& placement, const std::function<void(bool)>& callback);
    // An ad is ready exactly when a provider is set.
    bool IsAdLoaded(const z_AdPlacement& /*placement*/) const { return static_cast<bool>(provider_); }

private:
    Provider provider_;
};
