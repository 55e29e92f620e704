/*
 * Boots the whole game into its main menu and plays it through the on-screen controls, to check
 * that touches reach the input snapshot only when the game is in play. Swipe turns a finger's path
 * into one snapshot per moving frame, and the tests compare the same gestures in different game
 * states.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace booted_input_test {
namespace {

using engine::ScriptedInput;
using Torvane::InputSystem::InputController;

// The game booted into the main menu over the raft, driven by fingers on its HUD.
class BootedInputTest : public testing_support::AppTest {
protected:
    BootedInputTest() {
        // The resolution is fixed before the scene loads, because the swipes are given in pixels
        // and must land on the same controls in every run.
        engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        // Gives the boot time to reach the main menu, which the swipe tests assert before they
        // begin.
        app().Step(20);
    }
    // A finger from `from` to `to` in a few frames, released at the end; the snapshot of each frame.
    std::vector<Torvane::InputSystem::InputControllerModel> Swipe(engine::Vector2 from, engine::Vector2 to) {
        std::vector<Torvane::InputSystem::InputControllerModel> frames;
        ScriptedInput::BeginTouch(0, from);
        app().Step();
        // Moves a quarter of the way each frame: from 200 to 400 the finger passes 250, 300, 350
        // and 400. The frames of touching down and letting go are not in the result.
        for (int i = 1; i <= 4; ++i) {
            ScriptedInput::MoveTouch(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            app().Step();
            frames.push_back(InputController::Instance()->Input());
        }
        ScriptedInput::EndTouch(0);
        app().Step();
        return frames;
    }
};

// Uses the very swipe that moves the player in the next test, so the zero comes from the menu and
// not from a missed stick.
TEST_F(BootedInputTest, OverTheMainMenuTheHudTakesNoTouch) {
    ASSERT_EQ(Torvane::GameManager::Instance()->gameState(), Torvane::GameState::MainMenu);
    for (const auto& frame : Swipe({200.0f, 200.0f}, {400.0f, 200.0f}))
        EXPECT_FLOAT_EQ(frame.moveHorizontal, 0.0f);
}

TEST_F(BootedInputTest, TheHudsStickMovesAndItsLookPadLooks) {
    ASSERT_EQ(Torvane::GameManager::Instance()->gameState(), Torvane::GameState::MainMenu);
    ASSERT_NE(InputController::Instance()->Player(), nullptr) << "the mapping layer is configured at start";
    ASSERT_TRUE(BaseUIManager::Instance()->stick);
    ASSERT_TRUE(BaseUIManager::Instance()->lookTouch);
    // The gestures start only after the switch to play and one frame in it, since the controls
    // ignore touches in the menu.
    Torvane::GameManager::Instance()->ChangeState(Torvane::GameState::InGame);
    app().Step();

    const auto moves = Swipe({200.0f, 200.0f}, {400.0f, 200.0f});
    EXPECT_GT(moves.back().moveHorizontal, 0.9f);
    EXPECT_TRUE(moves.back().sprintPressed);
    // Read after Swipe has released the finger, so the stick must have returned to its centre.
    EXPECT_FLOAT_EQ(InputController::Instance()->Input().moveHorizontal, 0.0f) << "the stick's drag ended";

    const auto looks = Swipe({900.0f, 300.0f}, {1000.0f, 300.0f});
    bool looked = false;
    // A single frame with motion is enough; the test does not depend on which one carries it.
    for (const auto& frame : looks) looked = looked || frame.mouseX > 0.0f;
    EXPECT_TRUE(looked);
}

TEST_F(BootedInputTest, TheMouseActsAsAFingerOnlyInPlainPlay) {
    Torvane::GameManager& manager = *Torvane::GameManager::Instance();
    const struct {
        Torvane::GameState state;
        bool mouseActsAsTouch;
    } cases[] = {{Torvane::GameState::MainMenu, false},
                 {Torvane::GameState::InGame, true},
                 {Torvane::GameState::Pause, false},
                 {Torvane::GameState::InventoryMenu, false},
                 {Torvane::GameState::CraftMenu, false}};
    for (const auto& c : cases) {
        manager.SetGameState(c.state);
        // The flag is read after a frame in the new state, and play sits between other states in
        // the table so that it has to switch on and off again.
        app().Step();
        EXPECT_EQ(engine::InputDevices::Current().mouseActsAsTouch, c.mouseActsAsTouch)
            << engine::EnumName(c.state);
    }
}

}  // namespace
}  // namespace booted_input_test
