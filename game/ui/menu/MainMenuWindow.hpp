#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/NavigationVerticalFixer.hpp"
#include "game/ui/WindowPopup.hpp"

// The main menu over the loaded raft of the current slot, the window of `MainMenu`. Every opening
// but the first of the program run drops the network connection, and each reloads the slot.
class MainMenuWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::SceneObject> showAchievementButton;  // shown while signed in
    engine::Ref<engine::SceneObject> _pvpButton;
    engine::Ref<engine::SceneObject> _creativeGameButton;
    engine::Ref<engine::ui::RectTransform> _layoutGroup;
    engine::Ref<Torvane::UI::NavigationVerticalFixer> _navigationVerticalFixer;  // optional

    // Set when the program starts, cleared by the first opening.
    static bool IgnoreDisconnectOnOpenWindow();
    static void SetIgnoreDisconnectOnOpenWindow(bool value);

    void Button_PlayGame();
    void Button_JoinGame();
    // Leaves the trade raft and opens the PvP lobby screen.
    void Button_PvP();
    // Enters the online hub's world through the slot list, in slot -1.
    void Button_PlayHub();
    // Shows the customization screen, whose back action returns to this window.
    void Button_Customization();
    void Button_ShowAchievements();
    void Button_Settings();
    // The browser of the rafts shared on this device, over the menu.
    void Button_ShareRafts();
    // Saves the shown world and always shows the saved toast, even when the save wrote nothing.
    void Button_SaveGame();
    void Button_SendBugReport();
    void Button_CreativeGame();
    void Button_Support();
    void Button_Exit();
    void CreativeGameAccessMainMenu();
    engine::Task<> TryShowPvpButton();
    void SelectDefaultButton() {}

protected:
    void OnOpen() override;

private:
    engine::Routine ForceRebuild();
};
