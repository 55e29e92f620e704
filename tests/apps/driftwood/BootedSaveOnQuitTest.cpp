/*
 * Plays a new world, changes where the player stands and what they hold, quits, starts again on
 * the same data and compares after Continue. The values to compare are copied out before the
 * restart, because the player read afterwards belongs to the new run. Each case runs the same body
 * and differs only in how the world is left: quitting straight from play, or going through the
 * pause window to the main menu first.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/player/stats/PlayerStats.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;

// The game quits the way its window run does (the app's quit, then a new start on the same data
// folder) and the slot list's Continue brings the player back where they stood, with what they held.
struct Leaving {
    // Also becomes the last part of the test's name, so it may hold only letters and digits, as
    // gtest requires.
    const char* name;
    bool throughPauseWindow;  // else the game quits in play
};

class BootedSaveOnQuitTest : public booted_test::BootedGameTest, public testing::WithParamInterface<Leaving> {
protected:
    static Player& LocalPlayer() { return *Player::Instance(); }
    static engine::Vector3 PlayerAt() { return LocalPlayer().fpsController->transform().position(); }

    void QuitAndStartAgain() {
        app().Quit();
        Restart();
    }
    // A failed `ASSERT_` leaves only this helper, so the caller has to check `HasFatalFailure()`
    // after it.
    void ContinueSlotZero() {
        Ui().MainMenuWindow->Button_PlayGame();
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().SelectSlotWindow); }, 600)) << "the slot list";
        app().Step(2);
        Ui().SelectSlotWindow->continueButton->onClick().Raise();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 600)) << "Continue plays";
        app().Step(5);
    }
};

TEST_P(BootedSaveOnQuitTest, TheContinuedWorldKeepsWhereThePlayerStoodAndWhatTheyHeld) {
    PlayNewGame();
    if (HasFatalFailure()) return;
    app().StepSeconds(2.0f);
    const engine::Vector3 spawn = PlayerAt();
    // The move is about 1.12 long, the root of 1 + 0.25, well over the 0.5 demanded below.
    LocalPlayer().fpsController->WarpToPosition(spawn + engine::Vector3{1.0f, 0.0f, 0.5f});
    LocalPlayer().Inventory->AddItem(ItemType::Rope, 2, true);
    app().StepSeconds(1.0f);
    // Read after the second of stepping, so it is where the player came to rest and not the point
    // they were warped to.
    const engine::Vector3 stood = PlayerAt();
    // The total is taken from the inventory instead of assuming 2, so ropes from any other source
    // don't upset the comparison.
    const int32_t ropes = LocalPlayer().Inventory->GetCountAtInventory(ItemType::Rope);
    const float hunger = LocalPlayer().Stats->_playerStats->hungerSpeed;
    const float thirst = LocalPlayer().Stats->_playerStats->thirstSpeed;
    ASSERT_GT(glm::distance(stood, spawn), 0.5f) << "the player moved off the spawn";
    if (GetParam().throughPauseWindow) {
        GameManager::Instance()->PauseGame();
        app().Step();
        Ui().PauseWindow->Button_MainMenu();
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 60));
    }
    QuitAndStartAgain();
    if (HasFatalFailure()) return;
    ContinueSlotZero();
    if (HasFatalFailure()) return;
    // The 0.3 allowed is less than the 0.5 the player moved at least, so a player put back at the
    // spawn fails here.
    EXPECT_LT(glm::distance(PlayerAt(), stood), 0.3f)
        << "the player is back at " << stood.x << ", " << stood.y << ", " << stood.z << ", not at "
        << PlayerAt().x << ", " << PlayerAt().y << ", " << PlayerAt().z;
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::Rope), ropes);
    const PlayerStats& continued = *LocalPlayer().Stats->_playerStats;
    // Compared exactly: the rates must come back unchanged, not merely close.
    EXPECT_EQ(continued.hungerSpeed, hunger) << "hunger drains as in the new world";
    EXPECT_EQ(continued.thirstSpeed, thirst) << "thirst drains as in the new world";
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Leaving, BootedSaveOnQuitTest,
                         testing::Values(Leaving{"InPlay", false}, Leaving{"AtTheMainMenu", true}),
                         [](const testing::TestParamInfo<Leaving>& info) {
                             // Gives the two cases readable endings, `InPlay` and `AtTheMainMenu`,
                             // in place of index numbers.
                             return std::string(info.param.name);
                         });

}  // namespace
