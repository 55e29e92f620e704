/*
 * Switches the game to the `RenameChest` state, then sets up and opens the shared
 * `TextInputWindow`, which receives both callbacks.
 */
#include "game/ui/windows/RenameTextEntry.hpp"

#include <utility>

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/TextInputWindow.hpp"

void OpenRenameTextEntry(std::string_view titleKey, int limit, const std::string& currentText,
                         std::function<void(const std::string&)> confirm, std::function<void()> cancel) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::RenameChest);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->TextInputWindow) return;
    const engine::Localization& texts = engine::Localization::Current();
    // Title, caption and limit are set on every call because the window is shared and may still
    // hold another caller's values. Callers pass a localization key, not a finished title.
    ui->TextInputWindow->SetTitle(texts.GetText(titleKey))
        .SetButtonText(texts.GetText("ChestRenameWindow/Button/Ok"))
        .SetCharacterLimit(limit)
        .OpenWindow(currentText, std::move(confirm), std::move(cancel));
}
