/*
 * Handles the buttons of two status windows: one retries joining the stored room or disconnects,
 * the other leads back to the connect window or the main menu.
 */
#include "game/network/joining/GameStatusWindows.hpp"

#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

using Torvane::UI::Slots::PlayUiClick;

void z_GameIsOfflineWindow::Init(const std::string& inRoomName) {
    RoomName = inRoomName;
    OpenWindow();
}

void z_GameIsOfflineWindow::Button_TryAgain() {
    PlayUiClick();
    // The callback holds its own copy of the name and looks the window up again through
    // BaseUIManager, so it doesn't depend on this object still existing when it runs.
    LobbyController::JoinRoom(RoomName, [name = RoomName] {
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->GameIsOfflineWindow)
            ui->GameIsOfflineWindow->Init(name);
    });
    CloseWindow();
}

void z_GameIsOfflineWindow::Button_Close() {
    PlayUiClick();
    LobbyController::Disconnect(false, false);
    CloseWindow();
}

void z_GameNotFoundWindow::Button_CheckID() {
    PlayUiClick();
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->ConnectGameWindow);
}

void z_GameNotFoundWindow::Button_Close() {
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->MainMenuWindow);
}
