/*
 * Polls the gamepad each update and forwards presses to the window's own button methods, so
 * gamepad and on-screen buttons share one path. The toggle methods are called from outside the
 * polling and read the current preset to find the opposite value.
 */
#include "game/ui/menu/NewGameConfigWindowGamepad.hpp"

#include "game/ui/menu/MenuGamepad.hpp"

namespace Torvane::UI::Windows {

void NewGameConfigWindowGamepad::Awake() {
    if (!NewGameConfigWindow)
        NewGameConfigWindow = engine::Ref<::NewGameConfigWindow>(GetComponent<::NewGameConfigWindow>());
}

void NewGameConfigWindowGamepad::Update() {
    // PreventCloseGamepad holds back every key here, not just the closing one.
    if (!NewGameConfigWindow || NewGameConfigWindow->PreventCloseGamepad()) return;
    engine::InputPlayer* player = MenuGamepad::PlayerFor(*NewGameConfigWindow);
    if (!player) return;
    ::NewGameConfigWindow& window = *NewGameConfigWindow;
    // One action at most runs per update, with closing first: if close and play go down together,
    // the window closes and no world starts.
    if (player->GetButtonDown(MenuGamepad::kClose))
        window.Button_Close();
    else if (player->GetButtonDown(MenuGamepad::kNewGame))
        window.Button_Play();
    else if (player->GetButtonDown(MenuGamepad::kInvite))
        window.Button_Invite();
    else if (player->GetButtonDown(MenuGamepad::kCopyGameId))
        window.Button_CopyGameID();
}

void NewGameConfigWindowGamepad::ToggleChangeMode() {
    if (!NewGameConfigWindow || !MenuGamepad::IsGamepadInput()) return;
    // Going through OnChangeMode keeps the unlock check, so a locked creative mode leads to the
    // purchase window here too.
    NewGameConfigWindow->OnChangeMode(NewGameConfigWindow->CurrentGameConfig().IsCreativeMode
                                          ? GameConfigFactory::GameType::Survival
                                          : GameConfigFactory::GameType::Creative);
}

void NewGameConfigWindowGamepad::ToggleFriendlyFire() {
    if (NewGameConfigWindow)
        Toggle(NewGameConfigWindow->friendlyFire, NewGameConfigWindow->CurrentGameConfig().FriendlyFire);
}

void NewGameConfigWindowGamepad::ToggleThirst() {
    if (NewGameConfigWindow)
        Toggle(NewGameConfigWindow->hungryThirstToggle,
               NewGameConfigWindow->CurrentGameConfig().HungryThirst);
}

void NewGameConfigWindowGamepad::ToggleUnlockAllLevels() {
    if (NewGameConfigWindow)
        Toggle(NewGameConfigWindow->unlockAllLevels,
               NewGameConfigWindow->CurrentGameConfig().UnlockAllLevels);
}

void NewGameConfigWindowGamepad::Toggle(const engine::Ref<SettingsOptionSwitcher>& toggle, bool current) {
    // The current value comes from the preset, not the switcher; passing true raises the change
    // event, unlike the silent refresh in UpdateViewValues.
    if (toggle && MenuGamepad::IsGamepadInput()) toggle->SetOption(!current, true);
}

}  // namespace Torvane::UI::Windows
