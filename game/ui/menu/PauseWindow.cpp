/*
 * Handles the buttons of the pause window by moving the game to another state and opening or
 * closing windows to match. Settings and customization install a callback that brings the state
 * back to Pause, while the other exits close this window for good. The copy and invite buttons
 * start tasks that are not awaited and connect only once the shared invite step has succeeded.
 */
#include "game/ui/menu/PauseWindow.hpp"

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/menu/OnlineInvites.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/ui/z_CrossPlatformUtils.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::PlayUiClick;

}  // namespace

void PauseWindow::OnOpen() {
    WindowPopup::OnOpen();
    if (NavigationVerticalFixer) NavigationVerticalFixer->FixNavigation();
    // An id copied during an earlier pause may belong to another slot, so the text starts out
    // empty.
    if (inviteIdText) inviteIdText->SetText("");
}

void PauseWindow::Button_Continue() {
    PlayUiClick();
    CloseWindow();
    if (GameManager* game = GameManager::Instance()) game->ResumeGame();
}

void PauseWindow::Button_PhotoMode() {
    // Resuming comes first, so photo mode is checked and entered from the running game; if it
    // cannot start, the game simply continues. The click sound comes from this call as well.
    Button_Continue();
    PhotoMode* photo = PhotoMode::Instance();
    if (photo && photo->CanEnterPhotoMode()) photo->EnterPhotoMode();
}

void PauseWindow::Button_CopyId() {
    PlayUiClick();
    CopyId().Forget();
}

engine::Task<> PauseWindow::CopyId() {
    const std::optional<std::string> id =
        co_await Torvane::UI::CopyInviteId(SaveLoadManager::CurrentSaveSlot());
    // No id means the network was unreachable and the player has already been told, so nothing is
    // shown and no connection is tried.
    if (!id) co_return;
    if (inviteIdText) inviteIdText->SetText(*id);
    LobbyController::Connect("");
}

void PauseWindow::Button_Invite() {
    PlayUiClick();
    Invite().Forget();
}

engine::Task<> PauseWindow::Invite() {
    // A false result skips the connection, as nothing was shared.
    if (co_await Torvane::UI::ShareRoomInvite(
            LobbyController::GetRoomName(SaveLoadManager::CurrentSaveSlot())))
        LobbyController::Connect("");
}

void PauseWindow::Button_Settings() {
    PlayUiClick();
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (game) game->SetGameState(GameState::SettingsGame);
    if (!ui || !ui->SettingsWindow) return;
    ui->SettingsWindow->OpenWindow();
    // This window is not closed while settings are shown, so coming back takes only the state and
    // the default selection. The callback holds a Ref and tests it, because the window may be gone
    // by the time settings close.
    ui->SettingsWindow->CloseAction = [pause = engine::Ref<PauseWindow>(*this)] {
        if (GameManager* manager = GameManager::Instance()) manager->SetGameState(GameState::Pause);
        if (pause) pause->SelectDefault();
    };
}

void PauseWindow::Button_Customization() {
    GameManager* game = GameManager::Instance();
    if (game) game->SetGameState(GameState::Customization);
    if (PlayerSpawner* spawner = PlayerSpawner::Instance())
        if (engine::SceneObject* screen = spawner->CustomizationObject()) screen->SetActive(true);
    // Unlike the settings path, this window closes below, so the back action has to open it again
    // after restoring the Pause state. The Ref is tested for the same reason as there.
    if (CustomizationManager* customization = CustomizationManager::Instance())
        customization->BackAction = [pause = engine::Ref<PauseWindow>(*this)] {
            if (GameManager* manager = GameManager::Instance()) manager->SetGameState(GameState::Pause);
            if (pause) pause->OpenWindow();
        };
    if (game) game->SetMenuCameraRigEnabled(false);
    CloseWindow();
}

void PauseWindow::Button_MainMenu() {
    PlayUiClick();
    CloseWindow();
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::MainMenu);
    LobbyController::SetTryReconnect(false);
}

void PauseWindow::Button_SendBugReport() {
    PlayUiClick();
    CloseWindow();
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::SendBugReport);
}

void PauseWindow::Button_ExitGame() {
    PlayUiClick();
    CloseWindow();
    // Saving has to come before Quit, or progress since the last save would be lost.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
    z_CrossPlatformUtils::Quit();
}

void PauseWindow::Button_SaveGame() {
    PlayUiClick();
    // The stores are written separately from the world, so both calls are needed for a full save;
    // the stores are saved even without a SaveLoadManager.
    Torvane::z_SaveStore::SaveDataAll();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, true);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_MainMenu(engine::Localization::Current().GetText("TopMessages/SavedGame"));
}
