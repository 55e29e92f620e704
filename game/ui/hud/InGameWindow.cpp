/*
 * The HUD's buttons act as a small state machine over the game state: each reads the current
 * state, then opens a window by changing state, closes the one already open, or swaps one for
 * another. States a button does not handle leave everything as it is. OnOpen sets up the parts
 * that depend on the room and the settings, so they are refreshed whenever the HUD opens.
 */
#include "game/ui/hud/InGameWindow.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Closes the window, then switches to `next` unless it is None.
void CloseThenChange(const engine::Ref<WindowPopup>& window, GameState next) {
    // The old window closes before the state changes, so a swap such as crafting to inventory
    // never asks for the new state with the old window still to be closed.
    CloseIfPresent(window);
    if (next == GameState::None) return;
    if (GameManager* game = GameManager::Instance()) game->ChangeState(next);
}

// The Christmas event's window when due, then the daily bonus's.
void OfferSeasonalWindows() {
    // This is handed to the Christmas manager as a callback instead of being called right after
    // it, which leaves that manager to decide when the daily bonus gets its turn. Without that
    // manager it runs directly.
    const auto daily = [] {
        if (z_DailyBonusManager* bonus = z_DailyBonusManager::Instance()) bonus->TryOpenWindow({});
    };
    if (ChristmasManager* christmas = ChristmasManager::Instance())
        christmas->TryOpenWindow(daily);
    else
        daily();
}

}  // namespace

void InGameWindow::OnOpen() {
    WindowPopup::OnOpen();
    // PvP rooms skip the event and bonus windows.
    if (!LobbyController::IsPvPRoom()) OfferSeasonalWindows();
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // Without a settings manager the frame rate display is switched off.
    if (FpsDisplay) FpsDisplay->ToggleActive(settings && settings->model().showFPS);
    const bool inRoom = LobbyController::InRoom();
    // The chat button needs a room that is not PvP, so it is hidden when playing outside a room.
    SetShown(ButtonTextChat, inRoom && !LobbyController::IsPvPRoom());
    SetShown(ButtonMatchStatistics, LobbyController::IsPvPRoom());
}

void InGameWindow::Button_Inventory() {
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!game || !ui) return;
    switch (game->gameState()) {
        case GameState::InGame:
            game->ChangeState(GameState::InventoryMenu);
            break;
        case GameState::InventoryMenu:
            // None means close only: no state is requested here after the window closes.
            CloseThenChange(ui->InventoryWindow, GameState::None);
            break;
        case GameState::CraftMenu:
            CloseThenChange(ui->CraftingWindow, GameState::InventoryMenu);
            break;
        default:
            break;
    }
}

void InGameWindow::Button_Crafting() {
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!game || !ui) return;
    switch (game->gameState()) {
        case GameState::InGame:
            game->ChangeState(GameState::CraftMenu);
            break;
        case GameState::ChestInventory:
            // Only crafting takes over from an open chest; Button_Inventory has no case for
            // ChestInventory and does nothing there.
            CloseThenChange(ui->ChestInventoryWindow, GameState::CraftMenu);
            break;
        case GameState::InventoryMenu:
            CloseThenChange(ui->InventoryWindow, GameState::CraftMenu);
            break;
        case GameState::CraftMenu:
            CloseThenChange(ui->CraftingWindow, GameState::None);
            break;
        default:
            break;
    }
}

void InGameWindow::Button_Shop() {
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!game || !ui) return;
    if (game->gameState() == GameState::Shop) {
        CloseIfPresent(ui->shopWindow);
        return;
    }
    // The shop opens from play alone, unlike the item windows, which can replace each other.
    if (game->gameState() != GameState::InGame) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    // The build preview and the line being connected are ended first, so neither is still active
    // when the world is saved and the shop opens.
    if (Player* player = Player::Instance(); player && player->Interactions) {
        player->Interactions->BuildUIOff();
        player->Interactions->ConnectingLineOff();
    }
    // The save runs while the state is still InGame, before the switch to Shop.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
    game->ChangeState(GameState::Shop);
}

void InGameWindow::Button_MatchStatistics() {
    if (PvPGameMode* match = PvPGameMode::Instance()) match->ToggleMatchStatistics();
}
