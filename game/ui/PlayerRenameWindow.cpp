/*
 * Lets the player edit the name of the current customization player and hands the result to a
 * callback given on opening. OpenWindow fills the field and keeps the callback, Button_Yes stores
 * the name and runs the callback, and OnClose drops it. The player is looked up at each call, so
 * no pointer to it is held here.
 */
#include "game/ui/PlayerRenameWindow.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationManager.hpp"

namespace {

CustomizationPlayer* CurrentPlayer() {
    const CustomizationManager* manager = CustomizationManager::Instance();
    return manager ? manager->CurrentCustomizationPlayer() : nullptr;
}

void PlayUIClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

}  // namespace

std::string PlayerRenameWindow::PlayerName() const {
    const CustomizationPlayer* player = CurrentPlayer();
    return player ? player->playerName : std::string();
}

void PlayerRenameWindow::SetPlayerName(const std::string& name) {
    if (CustomizationPlayer* player = CurrentPlayer()) player->playerName = name;
}

void PlayerRenameWindow::OpenWindow(std::function<void(const std::string&)> rename) {
    if (newPlayerNameInput) newPlayerNameInput->SetText(PlayerName());
    renameAction = std::move(rename);
    WindowPopup::OpenWindow();
}

void PlayerRenameWindow::OnEditInput(const std::string& newString) {
    if (renameButton) renameButton->SetInteractable(!newString.empty());
}

void PlayerRenameWindow::Button_Yes() {
    PlayUIClick();
    const std::string text = newPlayerNameInput ? newPlayerNameInput->text() : std::string();
    // Stored first, so the callback can already read the new name through PlayerName; the close
    // comes last because OnClose clears renameAction.
    SetPlayerName(text);
    if (renameAction) renameAction(text);
    CloseWindow();
}

void PlayerRenameWindow::OnClose() {
    PlayUIClick();
    renameAction = nullptr;
    WindowPopup::OnClose();
}
