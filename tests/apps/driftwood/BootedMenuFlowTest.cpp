/*
 * Walks the booted game through its menus by calling the window handlers directly and stepping
 * frames until the expected window or state appears. The tests cover a new game with inventory and
 * pause, the hub, the customization screen, and which menu buttons are active. Window and game
 * state are checked side by side, since a window could open without the state following it.
 * Handlers only start a change, so a step or a bounded wait comes before its result is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game, headless, driven through its windows' own handlers as their buttons would.
class BootedMenuFlowTest : public booted_test::BootedGameTest {};

TEST_F(BootedMenuFlowTest, ANewGameFromTheMenuPlaysAndThePauseWindowLeadsBackToTheMenu) {
    PlayNewGame();
    // A fatal assertion inside a helper returns from that helper only, so the test has to stop
    // itself here before it uses the in-game windows.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(IsOpen(Ui().InGameWindow));
    EXPECT_FALSE(IsOpen(Ui().SelectSlotWindow));

    Ui().InGameWindow->Button_Inventory();
    app().Step();
    EXPECT_EQ(State(), GameState::InventoryMenu);
    ASSERT_TRUE(IsOpen(Ui().InventoryWindow));
    EXPECT_FALSE(Ui().InventoryWindow->inventorySlots.empty()) << "the window shows the player's cells";
    // The same handler opens and closes the window: the second press must bring the state from
    // InventoryMenu back to InGame.
    Ui().InGameWindow->Button_Inventory();
    app().Step();
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_FALSE(IsOpen(Ui().InventoryWindow));

    GameManager::Instance()->PauseGame();
    app().Step();
    ASSERT_EQ(State(), GameState::Pause);
    ASSERT_TRUE(IsOpen(Ui().PauseWindow));
    Ui().PauseWindow->Button_MainMenu();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedMenuFlowTest, TheHubPutsThePlayerIntoAFreshWorldInSlotMinusOne) {
    Ui().MainMenuWindow->Button_PlayHub();
    // Entering a world is given a limit of 4000, against 60 for the plain window changes. The
    // state is printed on failure to show where the load got stuck.
    ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 4000))
        << "state " << static_cast<int>(State());
    EXPECT_TRUE(z_MultiplayerHubScene::isInHub());
    EXPECT_EQ(SaveLoadManager::CurrentSaveSlot(), -1);
    EXPECT_FALSE(IsOpen(Ui().MainMenuWindow));
    EXPECT_FALSE(IsOpen(Ui().SelectSlotWindow));
    ASSERT_NE(Player::Instance(), nullptr);
    ASSERT_TRUE(Player::Instance()->fpsController);
    // Only x and z are held near the origin, within half a unit. Height is left open.
    EXPECT_NEAR(Player::Instance()->fpsController->transform().position().x, 0.0f, 0.5f);
    EXPECT_NEAR(Player::Instance()->fpsController->transform().position().z, 0.0f, 0.5f);
    EXPECT_EQ(Errors(), "");

    // No frame is stepped between this call and the check, so a task that is already complete did
    // not have to wait for any loading. The state below confirms that the running game was left
    // alone.
    engine::Task<> again = z_MultiplayerHubScene::LoadHub();
    EXPECT_TRUE(again.IsCompleted()) << "a second entry only logs";
    EXPECT_EQ(State(), GameState::InGame);
}

TEST_F(BootedMenuFlowTest, CustomizationLeavesTheMenuAndItsBackActionReturnsToIt) {
    engine::SceneObject::Create("Customization").AddComponent<CustomizationManager>();  // its screen's owner
    Ui().MainMenuWindow->Button_Customization();
    ASSERT_TRUE(StepUntil([] { return !IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::Customization);
    CustomizationManager* customization = CustomizationManager::Instance();
    ASSERT_NE(customization, nullptr);
    ASSERT_TRUE(customization->BackAction);
    // Stands in for the screen's back button. The assertion before it keeps an unset action from
    // being called.
    customization->BackAction();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedMenuFlowTest, TheMenuShowsPvPAndHidesAchievementsWithoutASignIn) {
    engine::Transform* buttons = Ui().MainMenuWindow->transform().Find("Buttons");
    ASSERT_NE(buttons, nullptr);
    // Hidden here means inactive, not absent: the button must still be found by name under
    // Buttons, so renaming it breaks this lookup.
    EXPECT_FALSE(buttons->Find("AchievementsButton")->gameObject().activeSelf());
    for (const char* shown :
         {"PlayButton", "CreativeGameButton", "PvPButton", "SettingsButton", "ExitButton"})
        EXPECT_TRUE(buttons->Find(shown)->gameObject().activeSelf()) << shown;
}

}  // namespace
