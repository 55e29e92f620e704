/*
 * Plays the slot list and the new-game options with a scripted gamepad, from moving the selection
 * to starting a game and going back. A test connects the pad through UseGamepad, opens the list
 * through the game state and then sends button presses, each spread over several frames. The
 * windows, the game state and the options are read back after each action. The gamepad is not
 * connected by the fixture, which leaves room to check what happens without one.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "content/input/InputContent.hpp"
#include "content/scenes/MenuWindows.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/NewGameConfigWindowGamepad.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using engine::GamepadButton;
using Torvane::GameState;

// The slot list and the new-game options of the content, offline, with a gamepad in use.
class MenuGamepadTest : public UiTestWorld {
protected:
    MenuGamepadTest() {
        engine::Localization::Current().SetLanguage("en");
        content::RegisterMenuTemplates(app());
        ui.MainMenuWindow = Window<MainMenuWindow>("MainMenuWindow");
        ui.SelectSlotWindow = Window<SelectSlotWindow>("SelectSlotWindow");
        // Built by the content function and not as a bare window, because the toggle test needs
        // its friendly fire switch and its gamepad component.
        ui.newGameConfigWindow = content::AddNewGameWindow(canvas());
        ui.PauseWindow = Window<PauseWindow>("PauseWindow");
        ui.SendBugReportWindow = Window<SendBugReportWindow>("SendBugReportWindow");
        content::AddMenuWindowContent(ui);
        // No slot is saved in these tests, so with this left on the list would give way to a new
        // game before a button could be pressed.
        ui.SelectSlotWindow->autoStartNewGameIfAllSlotsAreEmpty = false;
        app().Step();
    }
    // The bindings and the pad come first and the controller is created a frame later, so it
    // starts with the pad connected. A failed assertion here ends only this helper, not the
    // calling test.
    void UseGamepad() {
        content::RegisterInput(app());
        pad = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        engine::SceneObject::Create("InputController").AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
        ASSERT_TRUE(Torvane::InputSystem::InputController::Instance()->IsGamepadInput());
    }
    void OpenSlotList() {
        manager.ChangeState(GameState::SelectSlotSave);
        // The entries appear over several frames, so this waits up to ten frames for all thirty;
        // the assertion below catches a list that is still short.
        for (int i = 0; i < 10 && ui.SelectSlotWindow->allSaveList.size() < 30; ++i) app().Step();
        ASSERT_EQ(ui.SelectSlotWindow->allSaveList.size(), 30u);
        app().Step();
    }
    // Holds the button for one frame and then releases it for two, so that pressing the same
    // button again counts as a new press.
    void Press(GamepadButton button) {
        engine::ScriptedInput::SetGamepadButton(pad, button, true);
        app().Step();
        engine::ScriptedInput::SetGamepadButton(pad, button, false);
        app().Step(2);
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    int32_t pad = 0;
};

TEST_F(MenuGamepadTest, TheDPadMovesTheSlotSelectionWithinTheList) {
    UseGamepad();
    OpenSlotList();
    const struct {
        GamepadButton button;
        // The first step presses up on slot 0 and expects 0, so the selection stops at the end of
        // the list and does not wrap round.
        int32_t selected;
    } steps[] = {{GamepadButton::DPadUp, 0},
                 {GamepadButton::DPadDown, 1},
                 {GamepadButton::DPadDown, 2},
                 {GamepadButton::DPadUp, 1}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        Press(steps[i].button);
        EXPECT_EQ(ui.SelectSlotWindow->selectedSlot, steps[i].selected) << "step " << i;
    }
}

TEST_F(MenuGamepadTest, NewGameOnTheSelectedEmptySlotOpensTheOptionsAndBackReturnsToTheList) {
    UseGamepad();
    OpenSlotList();
    // Moves the selection from slot 0 to slot 1, the number the options window has to take over
    // below.
    Press(GamepadButton::DPadDown);
    Press(GamepadButton::North);
    EXPECT_EQ(manager.gameState(), GameState::SelectSlotSave) << "an empty slot has nothing to continue";
    Press(GamepadButton::West);
    ASSERT_TRUE(IsOpen(ui.newGameConfigWindow));
    EXPECT_EQ(manager.gameState(), GameState::NewGameConfig);
    EXPECT_EQ(ui.newGameConfigWindow->selectedSlot, 1);

    Press(GamepadButton::Start);
    EXPECT_TRUE(ui.newGameConfigWindow->NeedConnect) << "the invite marks the new world online";
    // Stands in for an open dropdown list, which sets this same flag on its window.
    ui.newGameConfigWindow->SetPreventCloseGamepad(true);
    Press(GamepadButton::East);
    EXPECT_TRUE(IsOpen(ui.newGameConfigWindow)) << "an open dropdown list keeps the window";
    ui.newGameConfigWindow->SetPreventCloseGamepad(false);
    // Clearing the flag takes effect a frame later, so the next press has to wait for it.
    app().Step();
    Press(GamepadButton::East);
    EXPECT_FALSE(IsOpen(ui.newGameConfigWindow));
    EXPECT_EQ(manager.gameState(), GameState::SelectSlotSave);
    app().Step(3);
    EXPECT_TRUE(IsOpen(ui.SelectSlotWindow));
    Press(GamepadButton::East);
    EXPECT_FALSE(IsOpen(ui.SelectSlotWindow)) << "back leaves the list too";
}

TEST_F(MenuGamepadTest, TheSwitchTogglesFlipTheirOptionOnlyWithAGamepad) {
    auto& gamepad = *ui.newGameConfigWindow->gameObject()
                         .GetComponent<Torvane::UI::Windows::NewGameConfigWindowGamepad>();
    const GameConfig& options = ui.newGameConfigWindow->CurrentGameConfig();
    gamepad.ToggleFriendlyFire();
    EXPECT_FALSE(options.FriendlyFire) << "keyboard and mouse leave the toggles to the switches";
    UseGamepad();
    gamepad.ToggleFriendlyFire();
    // One press turns thirst off, since this option starts on, while friendly fire starts off and
    // is turned on.
    gamepad.ToggleThirst();
    EXPECT_TRUE(options.FriendlyFire);
    EXPECT_FALSE(options.HungryThirst);
    gamepad.ToggleFriendlyFire();
    EXPECT_FALSE(options.FriendlyFire);
    EXPECT_FALSE(ui.newGameConfigWindow->friendlyFire->onToggle->isOn()) << "the switch shows the option";
}

}  // namespace
}  // namespace ui_test
