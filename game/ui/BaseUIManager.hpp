#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/input/touch/KestrixStick.hpp"
#include "game/core/input/touch/KestrixTouchPad.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/DamageIndicator.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The interface owner of a scene: one reference per window and HUD object.
class BaseUIManager : public Kestrix::Utils::SimpleSingleton<BaseUIManager> {
public:
    engine::Ref<WindowPopup> InGameWindow;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<::BottomPanelWindow> BottomPanelWindow;
    engine::Ref<WindowPopup> InventoryWindow;
    engine::Ref<WindowPopup> ChestInventoryWindow;
    engine::Ref<WindowPopup> TreasureChestInventoryWindow;
    engine::Ref<::BuildingWindow> BuildingWindow;
    engine::Ref<::CraftingWindow> CraftingWindow;
    engine::Ref<WindowPopup> ColorBrushWindow;
    engine::Ref<WindowPopup> DeadWindow;
    engine::Ref<WindowPopup> PvPRespawnWindow;
    engine::Ref<WindowPopup> PvPScorePanel;
    engine::Ref<WindowPopup> PvPDamageIndicator;
    engine::Ref<WindowPopup> PvPCrosshair;
    engine::Ref<WindowPopup> PvPKillerVictimWindow;  // the PvP kill feed
    engine::Ref<WindowPopup> SettingsWindow;
    engine::Ref<WindowPopup> MainMenuWindow;
    engine::Ref<WindowPopup> newGameConfigWindow;
    engine::Ref<WindowPopup> SendBugReportWindow;
    engine::Ref<WindowPopup> TrasherInventoryWindow;
    engine::Ref<WindowPopup> SelectSlotWindow;
    engine::Ref<WindowPopup> PauseWindow;
    engine::Ref<WindowPopup> RouteListWindow;
    engine::Ref<WindowPopup> EmptyRouteListWindow;
    engine::Ref<WindowPopup> ChatManagerUI;
    engine::Ref<WindowPopup> PhotoModeWindow;
    engine::Ref<WindowPopup> questInfoWindow;

    engine::Ref<engine::SceneObject> buildingPlan;
    engine::Ref<engine::SceneObject> buttonEat;
    engine::Ref<engine::SceneObject> buttonHeal;
    engine::Ref<engine::SceneObject> buttonInteract;
    engine::Ref<engine::SceneObject> buttonSit;
    engine::Ref<engine::SceneObject> buttonSleep;
    engine::Ref<engine::SceneObject> canBuilding;
    engine::Ref<engine::SceneObject> canNotBuilding;
    engine::Ref<engine::SceneObject> rotateButtons;
    engine::Ref<engine::SceneObject> buttonHook;
    engine::Ref<engine::SceneObject> fishingStart;
    engine::Ref<engine::SceneObject> fishingFinish;
    engine::Ref<engine::SceneObject> cancelActionButton;
    engine::Ref<engine::SceneObject> buttonAttack;
    engine::Ref<engine::SceneObject> buttonExinguish;
    engine::Ref<engine::SceneObject> chopButton;
    engine::Ref<engine::SceneObject> buttonShot;
    engine::Ref<engine::SceneObject> buttonReload;
    engine::Ref<engine::SceneObject> buttonBowAttack;
    engine::Ref<engine::SceneObject> buttonArrowTypeSwitch;
    engine::Ref<engine::SceneObject> paintingPlan;
    engine::Ref<engine::SceneObject> buttonBait;
    engine::Ref<engine::SceneObject> buttonSwitchLight;
    engine::Ref<engine::SceneObject> buttonReloadFlashlight;
    engine::Ref<engine::SceneObject> buttonLootAnimal;
    engine::Ref<engine::SceneObject> buttonTalk;
    engine::Ref<engine::SceneObject> buttonTrade;
    engine::Ref<engine::SceneObject> buttonWelcomeTrade;

    engine::Ref<::IndicatorController> IndicatorController;
    engine::Ref<::DamageIndicator> DamageIndicator;
    engine::Ref<::CharacterStatsUI> CharacterStatsUI;

    // The HUD's movement stick and look pad.
    engine::Ref<Torvane::UI::KestrixStick> stick;
    engine::Ref<Torvane::UI::KestrixTouchPad> lookTouch;
    // The frame of the last press of an on-screen button; -1 before any.
    int32_t lastButtonPressFrame = -1;

    // The crafting, inventory and shop buttons of the HUD may be used.
    bool mainButtonsAccess = true;

    // Hides the damage overlay, then closes every open window of the loaded scenes.
    void CloseAll();
    // The normal building window becomes `BuildingWindow` again.
    void SetDefaultBuildingWindow() { BuildingWindow = defaultBuildingWindow_; }
    void ToggleAccessMainButton(bool access) { mainButtonsAccess = access; }
    // The inventory and hotbar may be used.
    bool CanUseInventory() const { return canUseInventory_; }
    void SetCanUseInventory(bool allowed) { canUseInventory_ = allowed; }
    // Hides every action button of the held tools.
    void DeactivateAllWeaponsUI();

protected:
    void Initialize() override { defaultBuildingWindow_ = BuildingWindow; }

private:
    engine::Ref<::BuildingWindow> defaultBuildingWindow_;
    bool canUseInventory_ = true;
};

// Whether a HUD object is there and shown.
bool IsShown(const engine::Ref<engine::SceneObject>& object);
