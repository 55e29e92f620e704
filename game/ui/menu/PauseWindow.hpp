#pragma once

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/NavigationVerticalFixer.hpp"
#include "game/ui/WindowPopup.hpp"

// The pause window, the window of `Pause`, over the paused world.
class PauseWindow : public WindowPopup {
public:
    engine::Ref<Torvane::UI::NavigationVerticalFixer> NavigationVerticalFixer;  // optional
    engine::Ref<engine::ui::Text> inviteIdText;  // the last copied game id; empty at every opening

    void Button_Continue();
    // Resumes the game, then enters photo mode where it may start.
    void Button_PhotoMode();
    // The world's game id on the clipboard and shown, then a connection.
    void Button_CopyId();
    void Button_Invite();
    void Button_Settings();
    // The customization screen, whose back action returns to this window.
    void Button_Customization();
    // The main menu opens, then automatic reconnection is switched off.
    void Button_MainMenu();
    void Button_SendBugReport();
    void Button_ExitGame();
    // Saves the stores and the world; the saved toast shows even when nothing was written.
    void Button_SaveGame();

protected:
    void OnOpen() override;

private:
    engine::Task<> CopyId();
    engine::Task<> Invite();
};
