/*
 * Keeps an open watch-ads window in step with the controller's current offer on every frame,
 * closes it when there is none, and turns a click into a request to the ad manager for the
 * placement set on the window.
 */
#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/ui/PopupWindow.hpp"

// The current watch-ads offer in full: its reward, progress, time left and the watch button.
class WatchAdsOfferPopup : public PopupWindow {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> backgroundColor;
    engine::Ref<engine::SceneObject> rewardCountRoot;
    engine::Ref<engine::ui::Text> labelRewardCount;
    engine::Ref<engine::ui::Text> labelCounter;
    engine::Ref<engine::ui::Text> countDownTimerGlobal;
    engine::Ref<engine::ui::Button> buttonWatchAds;
    engine::Ref<engine::ui::Text> buttonWatchAdsLabel;
    z_AdPlacementRef adPlacement;

    // Only asks for the ad; progress is counted later, in the callback, and only if a reward came.
    void OnClickWatchAds();

protected:
    void Update() override;
};
