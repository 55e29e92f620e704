#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/notifications/NotificationBadges.hpp"
#include "game/utils/debug/FPSDisplay.hpp"

// The playing HUD, the window of `InGame`: open in play beneath every game window; the HUD's
// controls hang under it. Its buttons switch between play and the item windows and the shop.
class InGameWindow : public WindowPopup {
public:
    engine::Ref<engine::SceneObject> ButtonTextChat;         // optional; shown in a co-op room
    engine::Ref<engine::SceneObject> ButtonMatchStatistics;  // optional; shown in a PvP room
    engine::Ref<FPSDisplay> FpsDisplay;
    engine::Ref<Torvane::UI::NotificationCounterUI> textMessageCounter;  // unread chat messages
    engine::Ref<engine::SceneObject> Crosshair;

    // InGame opens the inventory; the inventory closes; the crafting window gives way to it.
    void Button_Inventory();
    // InGame opens crafting; the chest and the inventory give way to it; crafting closes.
    void Button_Crafting();
    // The shop closes; from InGame the build preview goes, the world is saved and the shop opens.
    void Button_Shop();
    // Shows or hides the PvP match statistics.
    void Button_MatchStatistics();

protected:
    void OnOpen() override;
};
