#include "content/scenes/MenuWindows.hpp"

#include <functional>
#include <string>

#include "content/ui/WindowWidgets.hpp"
#include "game/GameInfo.hpp"
#include "game/core/GameManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

void ChangeState(Torvane::GameState state) {
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->ChangeState(state);
}

// Closes the menu and switches to the state whose window takes over.
std::function<void()> LeaveMenuFor(Torvane::GameState state) {
    return [state] {
        if (BaseUIManager* ui = BaseUIManager::Instance()) CloseIfPresent(ui->MainMenuWindow);
        ChangeState(state);
    };
}

// Closes the window (its close step sets the menu's state back) and shows the menu again.
void AddBackButton(WindowPopup& window, int row) {
    TextButton(window, "BackButton", row, "Back", [window = engine::Ref<WindowPopup>(window)] {
        CloseIfPresent(window);
        if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->MainMenuWindow);
    });
}

void AddMainMenu(WindowPopup& window) {
    Panel(window, std::string(game::GameInfo::kProductName));
    TextButton(window, "PlayButton", 0, "Play", LeaveMenuFor(Torvane::GameState::SelectSlotSave));
    TextButton(window, "SaveGameButton", 1, "Save game", [] {
        if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, true);
    });
    TextButton(window, "SendBugReportButton", 2, "Report a problem",
               LeaveMenuFor(Torvane::GameState::SendBugReport));
}

}  // namespace

void AddMenuWindowContent(BaseUIManager& ui) {
    AddMainMenu(*ui.MainMenuWindow);
    Panel(*ui.SelectSlotWindow, "Saved games");
    AddBackButton(*ui.SelectSlotWindow, 0);
    Panel(*ui.SendBugReportWindow, "Report a problem");
    TextEntry(*ui.SendBugReportWindow, "Description", 0, "What went wrong?");
    AddBackButton(*ui.SendBugReportWindow, 1);
}

}  // namespace content
