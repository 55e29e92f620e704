/*
 * Empties the player's health in a new world and checks that the death window opens and that its
 * menu button leads back to the main menu.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game in a new world, headless.
class BootedDeathTest : public booted_test::BootedInGameTest {};

TEST_F(BootedDeathTest, TheDeathWindowAppearsWhenThePlayerDiesAndItsMenuButtonReturnsToTheMainMenu) {
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    // Health is written directly, with no damage dealt, so the running game has to notice the zero
    // by itself within the wait below.
    player->Stats->currentHealth = 0.0f;
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().DeadWindow); }, 120))
        << "state " << static_cast<int>(State());
    EXPECT_EQ(State(), GameState::Dead);
    // Death comes right after the start, before a day has been lived.
    EXPECT_EQ(Ui().DeadWindow->dayLivesCounterText->text(), "0");

    Ui().DeadWindow->Button_Menu();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(IsOpen(Ui().DeadWindow));
    EXPECT_EQ(Problems(), "");
}

}  // namespace
