// The HUD's cheat button in the booted game's hidden window, used with real SDL key and mouse events:
// in play the pointer is captured, and holding Left Alt frees it for the button.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using Torvane::GameState;
using Torvane::UI::Utils::z_CheatMode;

// A new survival raft without the tutorial, in the window, with cheat mode on and the keyboard and
// mouse in use.
class BootedCheatButtonWindowTest : public booted_window::HiddenWindowGameTest {
protected:
    void SetUp() override {
        HiddenWindowGameTest::SetUp();
        if (HasFatalFailure()) return;
        RemoteConfig::SetVariables({{"skipCutscene", "1"}});
        PlayNewGame();
        if (HasFatalFailure()) return;
        ContinueWithoutTutorial();
        if (HasFatalFailure()) return;
        z_CheatMode::SetActive(true);
        Key(SDLK_w, true);
        Key(SDLK_w, false);
        Frames(2);
    }
    engine::SceneObject* Find(const char* path) const { return driver.Find(path); }
    static bool Captured() { return engine::Input::cursorLockState() == engine::CursorLockMode::Locked; }

    engine::ui::UiDriver driver{app()};
};

TEST_F(BootedCheatButtonWindowTest, HoldingLeftAltFreesThePointerSoTheCheatButtonOpensThePanel) {
    engine::SceneObject* button = Find("Interface/InGameWindow/Hud/CheatButton");
    ASSERT_TRUE(button) << "the button shows while cheat mode is on";
    ASSERT_EQ(State(), GameState::InGame);
    EXPECT_TRUE(Captured()) << "in play the pointer turns the view";
    Click(*button);
    EXPECT_FALSE(Find("Interface/CheatPanel")) << "a captured pointer clicks no button";

    Key(SDLK_LALT, true);
    EXPECT_FALSE(Captured()) << "held: free";
    Click(*button);
    EXPECT_TRUE(Find("Interface/CheatPanel"));
    EXPECT_EQ(State(), GameState::CheatPanel);
    Key(SDLK_LALT, false);
    EXPECT_FALSE(Captured()) << "the panel keeps the pointer free";

    engine::SceneObject* close = Find("Interface/CheatPanel/Close");
    ASSERT_TRUE(close);
    Click(*close);
    EXPECT_FALSE(Find("Interface/CheatPanel"));
    EXPECT_EQ(State(), GameState::InGame);
    Frames(1);
    EXPECT_TRUE(Captured()) << "back in play: captured again";
}

TEST_F(BootedCheatButtonWindowTest, WithoutCheatModeLeftAltLeavesThePointerCaptured) {
    z_CheatMode::SetActive(false);
    Frames(2);
    EXPECT_FALSE(Find("Interface/InGameWindow/Hud/CheatButton"));
    Key(SDLK_LALT, true);
    EXPECT_TRUE(Captured());
    Key(SDLK_LALT, false);
}

}  // namespace
