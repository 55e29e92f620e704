#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameState.hpp"
#include "game/core/input/touch/KestrixStick.hpp"
#include "game/core/input/touch/KestrixTouchPad.hpp"
#include "game/core/rateus/RateUsPopup.hpp"
#include "game/core/settings/SettingsPopups.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MonetizationWindows.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/pvp/PvPWindows.hpp"
#include "game/ui/BlackScreenWindow.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/DamageIndicator.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "game/ui/inventory/BuyCreativeModeWindow.hpp"
#include "game/ui/inventory/DeadWindow.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/ui/menu/CreativeSettingsWindow.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/NewGameConfigWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/ui/windows/ColorBrushWindow.hpp"
#include "game/ui/windows/RouteListWindows.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// Windows that change often are declared only; users include their own headers.
class BarelyBreakPuzzleWindow;
class ui_BuildingSpeedUpConfirmWindow;
class ChatManagerUI;
class PvPAFKWarningPopup;
class PvPCrosshair;
class PvPDamageIndicator;
class PvPKillerVictimWindow;
class PvPRespawnWindow;
class ConfirmDeleteRoomWindow;
class ConnectionRejectedPopup;
class ConnectionRequestPopup;
class FriendListWindow;
class InviteRequestPopup;
class RequestHasBeenSentPopup;
class SendConnectionRequestPopup;
class ServerListWindow;
class z_ConnectGameWindow;
class z_GameIsOfflineWindow;
class z_GameNotFoundWindow;
class BasePuzzleWindow;
class ChestInventoryWindow;
class ChristmasRouteListWindow;
class DamagableSavedGameWindow;
class DestroyBuildingConfirmWindow;
class GiftExpBoosterWindow;
class JigsawPuzzleWindow;
class LetterWindow;
class NewGameAcceptWindow;
class NotEnoughShellWindow;
class OneLinePuzzleWindow;
class PhotoModeWindow;
class QuestInfoWindow;
class QuestRestoreTaskWindow;
class ScreenshotCapturedWindow;
class ShareDovoBrowserWindow;
class ShareDovoInfoWindow;
class ShareDovoWindow;
class ShellCounterInGameWindow;
class TextInputWindow;
class TrasherInventoryWindow;
class TreasureChestInventoryWindow;
class UnlockCodeChestWindow;
class ui_TutorialFocusWindow;

#define CHEST_PUZZLE_TYPES(X) \
    X(None, 0)                \
    X(BarelyBreak, 1)         \
    X(JigsawRing, 2)          \
    X(OneLine, 3)
DRIFTWOOD_ENUM(ChestPuzzleType, int32_t, CHEST_PUZZLE_TYPES)
#undef CHEST_PUZZLE_TYPES

// The interface owner of a world scene: one reference per window, popup, HUD part and HUD button,
// the access flags of the main HUD buttons and a few operations on groups of them. The game
// manager opens the window its state table binds by reading these fields.
class BaseUIManager : public Kestrix::Utils::SimpleSingleton<BaseUIManager> {
public:
    using Object = engine::Ref<engine::SceneObject>;
    template <class T>
    using R = engine::Ref<T>;

    // HUD parts.
    R<engine::ui::Canvas> UICanvas;
    R<Torvane::UI::KestrixStick> stick;
    R<Torvane::UI::KestrixTouchPad> lookTouch;
    R<::DamageIndicator> DamageIndicator;
    R<::CharacterStatsUI> CharacterStatsUI;
    R<::IndicatorController> IndicatorController;

    // Windows and popups.
    R<::InGameWindow> InGameWindow;
    R<ShopWindow> shopWindow;
    R<::CreativeModeLockWindow> CreativeModeLockWindow;
    R<::BottomPanelWindow> BottomPanelWindow;
    R<::InventoryWindow> InventoryWindow;
    R<::ChestInventoryWindow> ChestInventoryWindow;
    R<::TreasureChestInventoryWindow> TreasureChestInventoryWindow;
    R<::BuildingWindow> BuildingWindow;
    R<::BuildingWindow> defaultBuildingWindow;
    R<::CraftingWindow> CraftingWindow;
    R<::ColorBrushWindow> ColorBrushWindow;
    R<::DeadWindow> DeadWindow;
    R<::SettingsWindow> SettingsWindow;
    R<::MainMenuWindow> MainMenuWindow;
    R<WindowPopup> BlackScreenWindow;
    R<NewGameConfigWindow> newGameConfigWindow;
    R<::SendBugReportWindow> SendBugReportWindow;
    R<::TrasherInventoryWindow> TrasherInventoryWindow;
    R<::SelectSlotWindow> SelectSlotWindow;
    R<::PauseWindow> PauseWindow;
    R<ServerListWindow> ServerList;
    R<::FriendListWindow> FriendListWindow;
    R<::QuestRestoreTaskWindow> QuestRestoreTaskWindow;
    R<ChooseRouteListWindow> RouteListWindow;
    R<z_EmptyRouteListWindow> EmptyRouteListWindow;
    R<::ShellCounterInGameWindow> ShellCounterInGameWindow;
    R<::ChatManagerUI> ChatManagerUI;
    R<::PvPMatchResultsTable> PvPMatchResultsTable;
    R<::PvPLoadingScreen> PvPLoadingScreen;
    R<::PvPScorePanel> PvPScorePanel;
    R<::PvPSpawnObjectMenu> PvPSpawnObjectMenu;
    R<::PvPFinishMatchWindow> PvPFinishMatchWindow;
    R<::PvPFinishMatchMomentOfGlory> PvPFinishMatchMomentOfGlory;
    R<::PvPFinishMatchTopPanel> PvPFinishMatchTopPanel;
    R<::PvPKillerVictimWindow> PvPKillerVictimWindow;
    R<::PvPDamageIndicator> PvPDamageIndicator;
    R<::PvPCrosshair> PvPCrosshair;
    R<::PvPAFKWarningPopup> PvPAFKWarningPopup;
    R<::PvPRespawnWindow> PvPRespawnWindow;
    R<WindowPopup> PvPPreviewCustomizationPlayersNameplate;
    R<::BuildingWindow> BuildingWindowPvPVariant;
    R<::PhotoModeWindow> PhotoModeWindow;
    R<::ScreenshotCapturedWindow> ScreenshotCapturedWindow;
    R<PopupWindow> ShareDovoSuccess;
    R<::ShareDovoWindow> ShareDovoWindow;
    R<::ShareDovoInfoWindow> ShareDovoInfoWindow;
    R<::ShareDovoBrowserWindow> ShareDovoBrowserWindow;
    R<PopupWindow> NewGameAcceptWindow;
    R<PopupWindow> SupportWindow;
    R<::UnlockSaveSlotWindow> UnlockSaveSlotWindow;
    R<::BuyCreativeModeWindow> BuyCreativeModeWindow;
    R<::ResetSettingsWindow> ResetSettingsWindow;
    R<PopupWindow> DestroyBuildingConfirmWindow;
    R<::DamagableSavedGameWindow> DamagableSavedGameWindow;
    R<::BuyAdditionalSlotWindow> BuyAdditionalSlotWindow;
    R<::TextInputWindow> TextInputWindow;
    R<::RateUsPopup> RateUsPopup;
    R<::RateUsSuccessful> RateUsSuccessful;
    R<::SendConnectionRequestPopup> SendConnectionRequestPopup;
    R<::ConnectionRequestPopup> ConnectionRequestPopup;
    R<::ConnectionRejectedPopup> ConnectionRejectedPopup;
    R<::RequestHasBeenSentPopup> RequestHasBeenSentPopup;
    R<::InviteRequestPopup> InviteRequestPopup;
    R<::ConfirmDeleteRoomWindow> ConfirmDeleteRoomWindow;
    R<z_ConnectGameWindow> ConnectGameWindow;
    R<z_GameIsOfflineWindow> GameIsOfflineWindow;
    R<z_GameNotFoundWindow> GameNotFoundWindow;
    R<WindowPopup> PlatformConnectionErrorWindow;
    R<WindowPopup> AppVersionConnectionErrorWindow;
    R<ReadinessCheck> ReadinessCheckPopup;
    R<PopupWindow> ChristmasStartEventWindow;
    R<PopupWindow> ChristmasTreeInfoWindow;
    R<ChristmasRouteListWindow> ChristmasRouteListSingleWindow;
    R<ChristmasRouteListWindow> ChristmasRouteListMultipleWindow;
    R<NotEnoughShellWindow> notEnoughShellWindow;
    R<::LetterWindow> LetterWindow;
    R<::GiftExpBoosterWindow> GiftExpBoosterWindow;
    R<PopupWindow> HalloweenGiftWindow;
    R<::CreativeSettingsWindow> CreativeSettingsWindow;
    R<PopupWindow> FrameLockAttentionWindow;
    R<PopupWindow> TranslationHelpWindow;
    R<::DailyBonusWindow> DailyBonusWindow;
    R<ui_BuildingSpeedUpConfirmWindow> buildingSpeedUpConfirmWindow;
    R<PopupWindow> ConfirmDeleteItemWindow;
    R<::UnlockCodeChestWindow> UnlockCodeChestWindow;
    R<BarelyBreakPuzzleWindow> UnlockChestBarelyBreakWindow;
    R<JigsawPuzzleWindow> JigsawPuzzleGameWindow;
    R<OneLinePuzzleWindow> OneLinePuzzleGameWindow;
    R<QuestInfoWindow> questInfoWindow;
    R<ui_TutorialFocusWindow> tutorialFocusWindow;

    // HUD buttons and markers, shown and hidden by the parts that own the actions.
    R<engine::ui::Button> craftButton;
    R<engine::ui::Button> inventoryButton;
    R<engine::ui::Graphic> shopButton;  // an invisible tap target
    Object fishingStart, fishingFinish;
    Object buildingPlan, canBuilding, canNotBuilding;
    Object rotateButtons, moveBuildingButton, cancelActionButton;
    Object paintingPlan, repaintButton, canNotPainting;
    Object chopButton;
    Object buttonEat, buttonHeal;
    Object buttonInteract, buttonSleep, buttonSit;
    Object buttonAttack, buttonBlock;
    Object buttonExinguish;
    Object buttonHook, buttonBait;
    Object buttonShot, buttonReload;
    Object buttonSwitchLight, buttonReloadFlashlight;
    Object buttonBowAttack, buttonArrowTypeSwitch;
    Object buttonTrade, buttonWelcomeTrade, buttonTalk, buttonLootAnimal;
    Object crosshairPlayer;
    R<engine::Animator> eyesAnimator;
    Object hookProgressBar;
    R<engine::ui::Image> hookProgressBarImage;
    Object flyModeToggle;
    // The fly buttons' images, showing one of the two sprites by the fly mode.
    std::vector<R<engine::ui::Image>> flymodeImage;
    std::string flyModeEnabled;
    std::string flyModeDisabled;
    R<engine::ui::Image> iconDragger;

    // The frame of the last press of an on-screen HUD button; -1 before any.
    int32_t lastFramePressedButton = -1;

    bool CanUseInventory() const { return canUseInventory_; }
    // Also makes the inventory button interactable or not.
    void SetCanUseInventory(bool canUse);
    bool CanUseCraft() const { return canUseCraft_; }
    void SetCanUseCraft(bool canUse);
    bool CanUseShop() const { return canUseShop_; }
    // Also whether the shop button catches taps.
    void SetCanUseShop(bool canUse);
    // The three flags together.
    void ToggleAccessMainButton(bool canUse);

    // Creative mode shows the fly-mode toggle instead of the shop button.
    void SetCreateModeEnabled(bool value);
    // Any of the crafting, inventory, chest, death, building, trade-exchange and colour windows.
    bool IsOpenedAnyGameWindow() const;
    void DisabledAllBottomButtons();
    // Resets the input, leaves build and painting modes and hides every tool control.
    void DeactivateAllWeaponsUI();
    // Shows the action button of the item in the local player's active hotbar cell again.
    void OnStandUp();
    // Hides the interaction buttons, unless an on-screen button was pressed less than 3 frames ago.
    void OnDisableButtons();
    // The chat closes, the hotbar resets, the damage overlay goes off, the bottom buttons hide,
    // then every window of the loaded scenes closes.
    void CloseAll();
    void CloseInGameWindows();
    // None for a type without a puzzle.
    BasePuzzleWindow* GetPuzzleWindow(ChestPuzzleType type) const;
    void SetPvPBuildingWindow() { BuildingWindow = BuildingWindowPvPVariant; }
    void SetDefaultBuildingWindow() { BuildingWindow = defaultBuildingWindow; }

    // A yes/no popup; both answers restore `prevGameState`, click and take the gift.
    void OpenHalloweenGiftWindow(Torvane::GameState prevGameState);

    // The action button of an item held in the hand; null for an item without one.
    static Object BaseUIManager::*ActionButtonOf(Torvane::ItemType item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnPlayerCameraChanged(CameraViewType view);
    // Scene start: the Christmas customizations, then the notification's booster gift or the
    // Halloween gift.
    void OfferSeasonalGifts();

    bool canUseInventory_ = true;
    bool canUseCraft_ = true;
    bool canUseShop_ = true;
};

// Whether a HUD object is there and shown.
bool IsShown(const engine::Ref<engine::SceneObject>& object);
