#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/WindowPopup.hpp"

// The death window outside PvP rooms: the days survived, and the ways on: a respawn without the
// inventory, one keeping it after a rewarded ad, one without it followed by an ad, or the main
// menu, which deletes the slot's world. Going to the background while it idles respawns at once.
class DeadWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> dayLivesCounterText;
    engine::Ref<engine::ui::Button> continueWithItems;  // optional
    bool isAdsStarting = false;
    z_AdPlacementRef adPlacementForRespawnWithItems;
    z_AdPlacementRef adPlacementForRespawnWithoutItems;

    void Button_Continue();
    void Button_Continue_WithItems();
    void Button_Continue_WithoutItems();
    void Button_Menu();
    // The respawn; `resetInventory` empties and refills the inventory unless resources are endless.
    void AfterDeathActions(bool resetInventory);

protected:
    void OnOpen() override;
    void OnApplicationPause(bool pause) override;
};
