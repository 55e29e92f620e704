/*
 * Opens the new game window through the menu and the slot list, changes options through its
 * controls, starts the world and compares the configuration the save manager then holds. It covers
 * chosen values, values that one choice forces on others, and values left at their defaults. The
 * order matters: the slot list must be filled before a slot is clicked, and the options set before
 * play is pressed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/GameManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameState;

class BootedNewGameOptionsTest : public booted_test::BootedGameTest {
protected:
    // Finds the button by its object name under the window, so the name must match the layout
    // exactly.
    static void Click(WindowPopup& window, const char* name) {
        window.transform().Find(name)->gameObject().GetComponent<engine::ui::Button>()->onClick().Raise();
    }
};

TEST_F(BootedNewGameOptionsTest, OptionsChangedThroughTheControlsBecomeTheWorldsOptions) {
    SelectSlotWindow& slots = *Ui().SelectSlotWindow;
    // Turned off so that an empty record does not start a game straight away and skip the window
    // under test.
    slots.autoStartNewGameIfAllSlotsAreEmpty = false;
    Ui().MainMenuWindow->Button_PlayGame();
    // An open window is not enough: its list of 30 slots must also be filled before one can be
    // picked.
    ASSERT_TRUE(
        StepUntil([&slots] { return IsOpen(Ui().SelectSlotWindow) && slots.allSaveList.size() == 30; }, 600));
    slots.ClickSlotAction(0);  // the one slot a fresh record opens
    slots.newGameButton->onClick().Raise();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().newGameConfigWindow); }, 60));
    EXPECT_EQ(State(), GameState::NewGameConfig);

    NewGameConfigWindow& window = *Ui().newGameConfigWindow;
    ASSERT_FALSE(window.creativeSelected);
    for (const auto& dropdown : window.dropdowns) {
        ASSERT_TRUE(dropdown);
        EXPECT_FALSE(dropdown->options().empty()) << "the window filled its dropdowns";
    }
    // A dropdown's value is an index, and the enum casts here and below rely on the options being
    // in enum order.
    EXPECT_EQ(window.dropdowns[NewGameConfigWindow::kSharkBehavior]->value(),
              static_cast<int>(SharkBehavior::Normal));
    EXPECT_FALSE(window.creativeConfigContainer->interactable())
        << "survival locks the creative-only options";
    EXPECT_FLOAT_EQ(window.creativeConfigContainer->alpha(), 0.3f);

    window.dropdowns[NewGameConfigWindow::kStartingResources]->SetValue(1);  // FastStart
    window.dropdowns[NewGameConfigWindow::kSharkBehavior]->SetValue(
        static_cast<int>(SharkBehavior::Aggressive));
    window.dropdowns[NewGameConfigWindow::kFloatingResources]->SetValue(
        static_cast<int>(FloatingResources::Much));
    window.dropdowns[NewGameConfigWindow::kWeatherSnow]->SetValue(0);  // Always: rain and thunder go off
    window.friendlyFire->onToggle->SetIsOn(true);
    // Gives the snow choice a frame to reach the other weather dropdowns before they are read.
    app().Step();
    EXPECT_EQ(window.dropdowns[NewGameConfigWindow::kWeatherRain]->value(), 4) << "rain shows Off";

    Click(window, "PlayButton");
    // The instance is tested first, so the state is not asked for while no manager exists during
    // the load.
    ASSERT_TRUE(
        StepUntil([] { return Torvane::GameManager::Instance() && State() == GameState::InGame; }, 4000))
        << "state " << static_cast<int>(State());
    EXPECT_EQ(SaveLoadManager::CurrentSaveSlot(), 0);
    const GameConfig& world = SaveLoadManager::Instance()->GameConfig;
    EXPECT_EQ(world.StartingResources, StartingResources::FastStart);
    EXPECT_EQ(world.SharkBehavior, SharkBehavior::Aggressive);
    EXPECT_EQ(world.FloatingResources, FloatingResources::Much);
    EXPECT_EQ(world.WeatherSnow, WeatherSnow::Always);
    // Rain and thunder were never set by hand: they are Off because snow was set to Always.
    EXPECT_EQ(world.WeatherRain, WeatherRain::Off);
    EXPECT_EQ(world.WeatherThunder, WeatherThunder::Off);
    EXPECT_TRUE(world.FriendlyFire);
    // Not touched in the window, so this is the default carried through.
    EXPECT_TRUE(world.HungryThirst);
    EXPECT_FALSE(world.IsCreativeMode);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
