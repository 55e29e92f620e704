/*
 * Turns the key state of one update into window and state changes for the GameManager. Update
 * calls HandleKeys, which takes the input model once and dispatches on gameState_, so the same key
 * can close a window in one state and open another menu in the next, and a state without a case
 * ignores the keys. A case either lets its window close or changes the state itself. The flag
 * doActionFrame, kept on the player's Interactions, links the menu cases to the InGame case, where
 * it holds back the building menu.
 */
#include "game/core/GameManager.hpp"

#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/colorpicker/ColorPickerWindow.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

namespace Torvane {
namespace {

using InputSystem::InputController;
using InputSystem::InputControllerModel;

// Gives a borrowed pointer that is null without a local player or without its interactions, so
// callers fetch and test it at each use instead of keeping it.
Interactions* LocalInteractions() {
    Player* player = Player::Instance();
    return player ? player->Interactions.get() : nullptr;
}

// The InGame case refuses to open the building menu while this flag is set. The build key both
// closes and opens that menu, so the menu cases set the flag before they press close.
void MarkActionFrame() {
    if (Interactions* interactions = LocalInteractions()) interactions->doActionFrame = true;
}

// Either building hint on screen counts as placing too, so the answer can be true even when there
// is no local player.
bool InPlacingMode(const BaseUIManager& ui) {
    const Interactions* interactions = LocalInteractions();
    return (interactions && (interactions->buildMode || interactions->zipLineConnectedMode)) ||
           IsShown(ui.canBuilding) || IsShown(ui.canNotBuilding);
}

// Calls all the ways out without asking which one applies, because InPlacingMode does not tell
// which of its conditions held.
void LeavePlacingMode() {
    if (Interactions* interactions = LocalInteractions()) {
        interactions->BuildUIOff();
        interactions->CancelMoveMode();
        interactions->ConnectingLineOff();
    }
}

// Goes through the window's own close button. The inventory, craft and building cases use it for a
// plain close; when they switch to another menu they call CloseIfPresent and set the next state
// themselves.
void PressClose(const engine::Ref<WindowPopup>& window) {
    if (window) window->Button_Close();
}

}  // namespace

void GameManager::Update() {
    HandleKeys();
}

// On an island the state stays as it is and the player only gets a message, or nothing when the
// message controller is absent.
void GameManager::OpenBuildingMenu() {
    if (!IsIsland) return ChangeState(GameState::BuildingMenu);
    if (TopMessagingInfoController* messages = TopMessagingInfoController::Instance())
        messages->CantUseItemOnIsland();
}

// The switch reads gameState_ once per call, so a state set inside one case is not handled before
// the next call, and one key release cannot run through two cases.
void GameManager::HandleKeys() {
    const InputController* hub = InputController::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!hub || !ui) return;
    const InputControllerModel& in = hub->Input();
    // Cancel and escape are joined for closing only. The InGame case tests escapeUp alone for
    // pausing, so cancel can leave placing mode but does not pause.
    const bool closeUp = in.cancelActionUp || in.escapeUp;
    switch (gameState_) {
        case GameState::MainMenu:
            if (closeUp && IsOpen(ui->SettingsWindow)) ui->SettingsWindow->CloseWindow();
            break;
        case GameState::InGame:
            // Tested before the pause branch so that escape first ends placing: with a building in
            // hand, one release leaves the mode and it takes a second one to pause.
            if ((closeUp || in.inventoryMenuUp || in.craftMenuUp) && InPlacingMode(*ui)) {
                LeavePlacingMode();
                // With both keys released together the inventory wins; with only cancel or escape
                // the state remains InGame.
                if (in.inventoryMenuUp)
                    ChangeState(GameState::InventoryMenu);
                else if (in.craftMenuUp)
                    ChangeState(GameState::CraftMenu);
            } else if (in.escapeUp) {
                if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
                PauseGame();
            } else if (in.buildMenuUp && CanOpenBuildingMenu() && !InputController::IsClickDownUI() &&
                       !(LocalInteractions() && LocalInteractions()->doActionFrame)) {
                OpenBuildingMenu();
            } else if (in.textChat && !InputController::IsClickDownUI() && LobbyController::InRoom()) {
                ChangeState(GameState::TextChat);
            }
            break;
        case GameState::ChestInventory:
            if (closeUp || in.inventoryMenuUp) PressClose(ui->ChestInventoryWindow);
            break;
        case GameState::Shop:
            if (closeUp) CloseIfPresent(ui->shopWindow);
            break;
        case GameState::InventoryMenu:
            if (closeUp || in.inventoryMenuUp) {
                MarkActionFrame();
                PressClose(ui->InventoryWindow);
            } else if (in.craftMenuUp) {
                CloseIfPresent(ui->InventoryWindow);
                ChangeState(GameState::CraftMenu);
            } else if (in.buildMenuUp && CanOpenBuildingMenu()) {
                CloseIfPresent(ui->InventoryWindow);
                OpenBuildingMenu();
            }
            break;
        case GameState::CraftMenu:
            if (closeUp || in.craftMenuUp) {
                MarkActionFrame();
                PressClose(ui->CraftingWindow);
            } else if (in.inventoryMenuUp) {
                CloseIfPresent(ui->CraftingWindow);
                ChangeState(GameState::InventoryMenu);
            } else if (in.buildMenuUp) {
                CloseIfPresent(ui->CraftingWindow);
                OpenBuildingMenu();
            }
            break;
        case GameState::BuildingMenu:
            if (closeUp || in.buildMenuUp) {
                MarkActionFrame();
                PressClose(ui->BuildingWindow);
            } else if (in.inventoryMenuUp) {
                CloseIfPresent(ui->BuildingWindow);
                ChangeState(GameState::InventoryMenu);
            } else if (in.craftMenuUp) {
                CloseIfPresent(ui->BuildingWindow);
                ChangeState(GameState::CraftMenu);
            }
            break;
        case GameState::Tutorial:
            if (closeUp)
                if (TutorialManager* tutorial = TutorialManager::Instance())
                    if (IsOpen(tutorial->floorTorchTutor)) tutorial->floorTorchTutor->CloseWindow();
            break;
        case GameState::TradeTrasher:
            if (closeUp || in.inventoryMenuUp) CloseIfPresent(ui->TrasherInventoryWindow);
            break;
        case GameState::ChestTreasureInventory:
            if (closeUp || in.inventoryMenuUp) PressClose(ui->TreasureChestInventoryWindow);
            break;
        case GameState::TextChat:
            // Chat listens to the Down fields where the other cases use the Up ones, and a click
            // that is down on the UI keeps the window open.
            if ((in.escapeDown || in.cancelActionDown) && !InputController::IsClickDownUI() &&
                IsOpen(ui->ChatManagerUI))
                ui->ChatManagerUI->CloseWindow();
            break;
        case GameState::RenameChest:
            if (closeUp && ui->TextInputWindow) ui->TextInputWindow->Button_No();
            break;
        case GameState::Customization:
            if (closeUp && !InputController::IsClickDownUI())
                if (CustomizationManager* customization = CustomizationManager::Instance())
                    customization->Button_Back();
            break;
        case GameState::CustomizationColorPicker:
            // The two picker windows have different types, so both are cast to their shared base
            // to fit one list. A null pointer stays null through the cast and is skipped, and a
            // picker that is not open is left alone.
            if (closeUp && !InputController::IsClickDownUI())
                if (CustomizationManager* customization = CustomizationManager::Instance())
                    for (Scripts::ColorPicker::BaseColorPickerWindow* window :
                         {static_cast<Scripts::ColorPicker::BaseColorPickerWindow*>(
                              customization->ColorPickerWindow.get()),
                          static_cast<Scripts::ColorPicker::BaseColorPickerWindow*>(
                              customization->ColorPickerOnlyWindow.get())})
                        if (window && window->IsOpen()) window->Button_Close();
            break;
        case GameState::RepaintMenu:
            if (closeUp || in.buildMenuUp) PressClose(ui->ColorBrushWindow);
            break;
        default:
            break;
    }
}

}  // namespace Torvane
