/*
 * Runs the main menu: opening it refreshes the buttons, drops the network connection unless told
 * to skip that once, reloads the current slot and rebuilds the layout a frame later. The button
 * handlers then lead to other windows, game states or scenes. Customization and settings get
 * callbacks that restore the menu when the player comes back, so those handlers set up the return
 * path as well as the way out. Slow work runs in detached tasks that catch and log standard
 * exceptions themselves, since no caller awaits them.
 */
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/network/NetworkWindows.hpp"

#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/guided/share/ShareDovoBrowserWindow.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/legacy/UIExtensions.hpp"
#include "game/utils/ui/z_CrossPlatformUtils.hpp"
#include "game/world/TransportManager.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::PlayUiClick;

// The flag starts as true, so the first opening of the menu does not disconnect. It is kept
// outside the window object and can be set through the static setter without a window at hand.
struct MainMenuFlags {
    bool ignoreDisconnectOnOpenWindow = true;
};

void SetState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->SetGameState(state);
}

void ChangeState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->ChangeState(state);
}

// OnOpen forgets this task, so a failure has to be caught and logged here; the menu stays usable
// without the reload.
engine::Task<> ReloadShownSlot() {
    try {
        if (SaveLoadManager* save = SaveLoadManager::Instance()) co_await save->ReloadCurrentGame();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The main menu could not reload the current slot: ") + failure.what());
    }
}

void SetMenuCameraEnabled(bool enabled) {
    if (GameManager* game = GameManager::Instance()) game->SetMenuCameraRigEnabled(enabled);
}

engine::Task<> OpenPvPLobby() {
    try {
        if (PvPManagerUI* lobby = LobbyController::GetPvPManagerUI()) co_await lobby->Init();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The PvP lobby could not open: ") + failure.what());
    }
}

// The order matters on failure: if loading the hub throws, the slot has not yet been set to -1 and
// the earlier selection stays in place. The slot window continues only after both steps.
engine::Task<> EnterHub() {
    try {
        co_await z_MultiplayerHubScene::LoadHub();
        SaveLoadManager::SetSlotSave(-1);
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->SelectSlotWindow)
            ui->SelectSlotWindow->ContinueButtonLoadHub();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The hub could not be entered: ") + failure.what());
    }
}

}  // namespace

bool MainMenuWindow::IgnoreDisconnectOnOpenWindow() {
    return engine::AppStatic<MainMenuFlags>::Get().ignoreDisconnectOnOpenWindow;
}

// Passing true spares the next opening of the menu from the disconnect; OnOpen then puts the flag
// back to false, so it has to be set again for each opening that should keep the connection.
void MainMenuWindow::SetIgnoreDisconnectOnOpenWindow(bool value) {
    engine::AppStatic<MainMenuFlags>::Get().ignoreDisconnectOnOpenWindow = value;
}

void MainMenuWindow::OnOpen() {
    WindowPopup::OnOpen();
    if (_navigationVerticalFixer) _navigationVerticalFixer->FixNavigation();
    if (showAchievementButton) {
        GameServicesManager* services = GameServicesManager::Instance();
        // The button stays hidden both without a services manager and while the player is not
        // authenticated.
        showAchievementButton->SetActive(services && services->IsAuthenticated());
    }
    if (IgnoreDisconnectOnOpenWindow()) {
        // Used up by this opening, so that the next one disconnects again.
        SetIgnoreDisconnectOnOpenWindow(false);
    } else {
        LobbyController::Disconnect(false, false);
    }
    // Not awaited: the rest of the opening does not depend on the reload having finished.
    ReloadShownSlot().Forget();
    CreativeGameAccessMainMenu();
    StartRoutine(ForceRebuild());
}

engine::Routine MainMenuWindow::ForceRebuild() {
    engine::Wait frame = engine::WaitForNextFrame();
    // Lets one frame pass, so the rebuild sees the layout after the changes made while opening.
    co_await frame;
    // Tested after the wait and not before it, as the group has to be there when the rebuild runs.
    if (!_layoutGroup) co_return;
    engine::ui::ForceRebuildLayoutImmediate(*_layoutGroup);
    for (engine::ui::ContentSizeFitter* fitter :
         _layoutGroup->gameObject().GetComponentsInChildren<engine::ui::ContentSizeFitter>()) {
        // Switches each fitter off and on to restart it. All of them end up enabled, including one
        // that was disabled before.
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

// Shows the button whether or not creative mode is unlocked; Button_CreativeGame checks that when
// it is pressed.
void MainMenuWindow::CreativeGameAccessMainMenu() {
    if (_creativeGameButton) _creativeGameButton->SetActive(true);
}

void MainMenuWindow::Button_PlayGame() {
    PlayUiClick();
    CloseWindow();
    ChangeState(GameState::SelectSlotSave);
}

void MainMenuWindow::Button_JoinGame() {
    PlayUiClick();
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->ServerList);
}

void MainMenuWindow::Button_PvP() {
    PlayUiClick();
    CloseWindow();
    if (TransportManager* transports = TransportManager::Instance()) transports->DisableTradeDovo();
    OpenPvPLobby().Forget();
}

void MainMenuWindow::Button_PlayHub() {
    PlayUiClick();
    CloseWindow();
    EnterHub().Forget();
}

void MainMenuWindow::Button_Customization() {
    PlayUiClick();
    SetState(GameState::Customization);
    if (PlayerSpawner* spawner = PlayerSpawner::Instance())
        if (engine::SceneObject* screen = spawner->CustomizationObject()) screen->SetActive(true);
    if (CustomizationManager* customization = CustomizationManager::Instance()) {
        // The customization manager keeps the callback after this handler returns, so it holds a
        // Ref and tests it before use. If the menu is gone by then, the state and camera are still
        // restored and only the reopening is skipped.
        const engine::Ref<MainMenuWindow> menu(*this);
        customization->BackAction = [menu] {
            SetState(GameState::MainMenu);
            SetMenuCameraEnabled(true);
            if (menu) menu->OpenWindow();
        };
    }
    // The counterpart of the back action, which switches the camera rig on again.
    SetMenuCameraEnabled(false);
    CloseWindow();
}

void MainMenuWindow::Button_ShowAchievements() {
    if (GameServicesManager* services = GameServicesManager::Instance()) services->ShowAchievementsUI();
}

engine::Task<> MainMenuWindow::TryShowPvpButton() {
    if (_pvpButton) _pvpButton->SetActive(true);
    // This makes the function a coroutine, which is what produces the returned Task although
    // nothing is awaited.
    co_return;
}

void MainMenuWindow::Button_ShareRafts() {
    PlayUiClick();
    // The menu is not closed here, unlike in Button_JoinGame, so it needs no callback to come
    // back.
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->ShareDovoBrowserWindow);
}

void MainMenuWindow::Button_Settings() {
    PlayUiClick();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->SettingsWindow) return;
    // Both callbacks are stored in the settings window and run later, so they hold a Ref to the
    // menu's object and not this.
    engine::Ref<engine::SceneObject> menu(gameObject());
    // Both actions are assigned before OpenWindow, so they are in place when the window opens. The
    // menu itself stays open; its inner selectables are switched off during settings and on again
    // afterwards, which keeps input away from the buttons behind.
    ui->SettingsWindow->OpenAction = [menu] {
        SetState(GameState::SettingsGame);
        if (menu) Torvane::Utils::Extension::UIExtensions::ToggleInnerSelectable(*menu, false);
    };
    ui->SettingsWindow->CloseAction = [menu] {
        SetState(GameState::MainMenu);
        if (menu) Torvane::Utils::Extension::UIExtensions::ToggleInnerSelectable(*menu, true);
    };
    ui->SettingsWindow->OpenWindow();
}

void MainMenuWindow::Button_SaveGame() {
    PlayUiClick();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, true);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_MainMenu(engine::Localization::Current().GetText("TopMessages/SavedGame"));
}

void MainMenuWindow::Button_SendBugReport() {
    PlayUiClick();
    CloseWindow();
    ChangeState(GameState::SendBugReport);
}

void MainMenuWindow::Button_CreativeGame() {
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    // A missing GameManager counts as locked, so the player is offered the purchase window and the
    // menu stays open.
    if (!game || !game->IsCreativeModeUnlocked()) {
        if (ui) OpenIfPresent(ui->BuyCreativeModeWindow);
        return;
    }
    // Creative mode is selected before Button_PlayGame moves on to slot selection. That call also
    // plays the click and closes the menu, which is why neither is done here.
    if (ui && ui->newGameConfigWindow) ui->newGameConfigWindow->SelectCreativeMode();
    Button_PlayGame();
}

void MainMenuWindow::Button_Support() {
    SetState(GameState::DialogWindow);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->SupportWindow) return;
    // The menu remains open during this dialog, so the callback only has to restore the state and
    // does not reopen the window.
    ui->SupportWindow->OpenWindow(
        [] {
            PlayUiClick();
            SetState(GameState::MainMenu);
        },
        {});
}

void MainMenuWindow::Button_Exit() {
    PlayUiClick();
    CloseWindow();
    z_CrossPlatformUtils::Quit();
}
