/*
 * Opens and closes the booted game's windows from the keyboard, a gamepad and the HUD's virtual
 * buttons, and checks the game state after each press. Input is scripted, and nothing reacts until
 * the app is stepped, so each press is followed by steps before a check. The window cases start
 * from play and return to it, so that one case does not disturb the next. The last test switches
 * between keys and touch to see which controls show and whether the pointer is captured.
 */
#include <gtest/gtest.h>

#include <utility>

#include "content/input/InputContent.hpp"
#include "engine/input/Gamepad.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace booted_keyboard_test {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using Torvane::GameState;

// A new survival raft played with the keyboard and mouse.
class BootedKeyboardTest : public booted_test::BootedWindowBuildingTest {
protected:
    // The key is down for two steps and up for three, five in all. Releasing it with no step
    // between would leave no step in which the key is held.
    void Tap(KeyCode key) {
        ScriptedInput::PressKey(key);
        app().Step(2);
        ScriptedInput::ReleaseKey(key);
        app().Step(3);
    }
    // A stick under an inactive parent counts as hidden, and so does a missing one.
    static bool TouchControlsShown() {
        const engine::SceneObject* stick = Ui().stick ? &Ui().stick->gameObject() : nullptr;
        return stick && stick->activeInHierarchy();
    }
};

TEST_F(BootedKeyboardTest, TabCAndBOpenTheirWindowsAndCloseThemAgain) {
    struct Case {
        KeyCode key;
        GameState state;
    };
    Hold(Torvane::ItemType::Hammer);  // the building window is the hammer's
    app().StepSeconds(1.0f);
    const Case cases[] = {{KeyCode::Tab, GameState::InventoryMenu},
                          {KeyCode::C, GameState::CraftMenu},
                          {KeyCode::B, GameState::BuildingMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::KeyCodeName(c.key));
        // Fatal, so that a window left open by one case ends the test here instead of confusing
        // the keys that follow.
        ASSERT_EQ(State(), GameState::InGame);
        Tap(c.key);
        EXPECT_EQ(State(), c.state) << "the key opens its window";
        // Half a second passes before the closing tap and again before the check, so closing is
        // judged after a delay and not on the step of the tap.
        app().StepSeconds(0.5f);
        Tap(c.key);
        app().StepSeconds(0.5f);
        EXPECT_EQ(State(), GameState::InGame) << "the same key closes it";
    }
    // From here the state carries over from tap to tap: C is pressed with the inventory open, the
    // first Escape closes the crafting window, and only then does the second Escape meet the game
    // in play.
    Tap(KeyCode::Tab);
    ASSERT_EQ(State(), GameState::InventoryMenu);
    Tap(KeyCode::C);
    EXPECT_EQ(State(), GameState::CraftMenu) << "the crafting key hands over from the inventory";
    Tap(KeyCode::Escape);
    app().StepSeconds(0.5f);
    EXPECT_EQ(State(), GameState::InGame) << "Escape closes the window";
    Tap(KeyCode::Escape);
    EXPECT_EQ(State(), GameState::Pause) << "Escape in play pauses";
}

TEST_F(BootedKeyboardTest, TheGamepadOpensTheInventoryCraftingAndBuildingWindowsAndItsCancelClosesThem) {
    using engine::GamepadButton;
    // The pad is connected and stepped before any button, so the game can notice it first.
    const int32_t pad = ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step(2);
    Hold(Torvane::ItemType::Hammer);  // the building window is the hammer's
    app().StepSeconds(1.0f);
    // The same timing as Tap: two steps down, three up.
    const auto press = [&](GamepadButton button) {
        ScriptedInput::SetGamepadButton(pad, button, true);
        app().Step(2);
        ScriptedInput::SetGamepadButton(pad, button, false);
        app().Step(3);
    };
    const std::pair<GamepadButton, GameState> cases[] = {{GamepadButton::Back, GameState::InventoryMenu},
                                                         {GamepadButton::RightStick, GameState::CraftMenu},
                                                         {GamepadButton::DPadUp, GameState::BuildingMenu}};
    for (const auto& [button, state] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        ASSERT_EQ(State(), GameState::InGame);
        press(button);
        EXPECT_EQ(State(), state) << "the button opens its window";
        app().StepSeconds(0.5f);
        // Unlike the keyboard cases, one button closes all three windows; the opening button is
        // not pressed again.
        press(GamepadButton::East);
        app().StepSeconds(0.5f);
        EXPECT_EQ(State(), GameState::InGame) << "cancel closes it";
    }
}

TEST_F(BootedKeyboardTest, TheHudsInventoryAndCraftButtonsOpenTheirWindows) {
    for (const auto& [button, state] :
         {std::pair{"InventoryMenu", GameState::InventoryMenu}, std::pair{"Craft", GameState::CraftMenu}}) {
        SCOPED_TRACE(button);
        // Press and release come with no step between, unlike in Tap, so a virtual press has to
        // last until the next step to be noticed.
        engine::VirtualInput::Current().PressButton(button);
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step(3);
        EXPECT_EQ(State(), state);
        // Only opening is tested here, so play is restored directly; otherwise Craft would be
        // pressed with the inventory open.
        Torvane::GameManager::Instance()->ChangeState(GameState::InGame);
        app().StepSeconds(0.5f);
    }
}

TEST_F(BootedKeyboardTest, AKeyHidesTheTouchControlsAndCapturesThePointerInPlayOnly) {
    EXPECT_TRUE(TouchControlsShown()) << "touch until another device acts";
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
    // W opens none of the windows tested here, so the pointer lock checked next is the one that
    // belongs to play.
    Tap(KeyCode::W);
    EXPECT_FALSE(TouchControlsShown());
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::Locked);
    EXPECT_FALSE(engine::Input::cursorVisible());
    Tap(KeyCode::Tab);
    ASSERT_EQ(State(), GameState::InventoryMenu);
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None) << "free over a window";
    EXPECT_TRUE(engine::Input::cursorVisible());
    // The same key closes the inventory, so the free pointer at the end is put down to the touch
    // and not to a window.
    Tap(KeyCode::Tab);
    ScriptedInput::BeginTouch(0, {200.0f, 200.0f});
    app().Step(2);
    ScriptedInput::EndTouch(0);
    app().Step(2);
    EXPECT_TRUE(TouchControlsShown()) << "a finger brings them back";
    EXPECT_EQ(engine::Input::cursorLockState(), engine::CursorLockMode::None);
}

}  // namespace
}  // namespace booted_keyboard_test
