#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game, headless, driven through its windows' own handlers as their buttons would.
class BootedMenuFlowTest : public booted_test::BootedGameTest {};

TEST_F(BootedMenuFlowTest, ANewGameFromTheMenuPlaysAndThePauseWindowLeadsBackToTheMenu) {
    PlayNewGame();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(IsOpen(Ui().InGameWindow));
    EXPECT_FALSE(IsOpen(Ui().SelectSlotWindow));

    Ui().InGameWindow->Button_Inventory();
    app().Step();
    EXPECT_EQ(State(), GameState::InventoryMenu);
    ASSERT_TRUE(IsOpen(Ui().InventoryWindow));
    EXPECT_FALSE(Ui().InventoryWindow->inventorySlots.empty()) << "the window shows the player's cells";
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

}  // namespace
