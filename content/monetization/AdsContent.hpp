#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"

class ShopWindow;
class z_AdManager;
class z_AdPlacementApplyRemoteConfig;

namespace content {

// The app's placement of the name as authored: the rewarded placements wait 30 s after a paid
// show, "Autorun" and "AppReturn" are off.
z_AdPlacementRef AdPlacementAsset(const std::string& name);

// Every placement the remote variables may tune.
void SetUpAdPlacementConfig(z_AdPlacementApplyRemoteConfig& config);

// The providers under the manager, in asking order, and the test ad's panel on its own canvas.
void SetUpAdManager(z_AdManager& manager);

// The pearls page's two watch buttons, each with its time-out countdown.
void AddWatchAdButtons(ShopWindow& window, engine::SceneObject& watchAds);

}  // namespace content
