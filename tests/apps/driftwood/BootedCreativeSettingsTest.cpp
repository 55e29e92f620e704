/*
 * Checks that a creative world can have its options changed during play through the button on the
 * HUD. The fixture makes a creative world in slot 0, leaves it for the main menu and resumes it,
 * so every test starts in play in a world loaded from its slot. The options window edits a copy: a
 * changed value must stay out of the save manager's config until the save button is clicked, and
 * must then reach the sharks in the world too.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/buttons/CreativeConfigButton.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game in a creative world of slot 0, continued from the main menu so the world is a
// loaded slot.
class BootedCreativeSettingsTest : public booted_test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // A failed assertion in the base set-up only returns from that function, so the failure is
        // asked for here before the interface is used.
        if (HasFatalFailure()) return;
        z_EconomyManager::Instance()->model().creativeModeEnabled = true;
        // The menu's play shows the slot list, whose empty slot 0 leads to the new-game options.
        Ui().MainMenuWindow->CloseWindow();
        // Opens the new-game options for slot 0 directly, without going through the slot list.
        Ui().SelectSlotWindow->NewGameCallback(true, 0);
        ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().newGameConfigWindow); }, 60));
        Click(Child(*Ui().newGameConfigWindow, "CreativeTab"));
        ASSERT_TRUE(Ui().newGameConfigWindow->creativeSelected);
        Ui().newGameConfigWindow->Button_Play();
        ASSERT_TRUE(StepUntil(
            [] { return State() == GameState::InGame && GameManager::Instance()->IsCreativeMode; }));

        GameManager::Instance()->PauseGame();
        app().Step();
        Ui().PauseWindow->Button_MainMenu();
        // The menu is checked first, so the button is looked up only once the menu is open.
        ASSERT_TRUE(StepUntil([this] { return IsOpen(Ui().MainMenuWindow) && Opener()._active; }, 600))
            << "the main menu loads the creative slot again";
        GameManager::Instance()->ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 60));
    }

    // Looks the button up anew on each call, because the one from before the world was loaded
    // again may be gone.
    static CreativeConfigButton& Opener() { return *engine::FindObjectOfType<CreativeConfigButton>(); }
    static void Click(engine::SceneObject& object) {
        object.GetComponent<engine::ui::Button>()->onClick().Raise();
    }
    static engine::SceneObject& Child(WindowPopup& window, const char* name) {
        return window.transform().Find(name)->gameObject();
    }
};

TEST_F(BootedCreativeSettingsTest, TheNewWorldWasReportedAsACreativeGame) {
    // The event was logged while the fixture made the world, so the test only reads the log.
    EXPECT_TRUE(log().Contains(R"(Analytics event "StartNewGame" {"Creative mode":""})"));
}

TEST_F(BootedCreativeSettingsTest, TheHudButtonOpensTheWorldOptionsAndSavingAppliesTheChangedOnes) {
    ASSERT_TRUE(Opener()._creativeSettings->activeInHierarchy()) << "the HUD shows the button";
    Click(*Opener()._creativeSettings);
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().CreativeSettingsWindow); }, 60));
    EXPECT_EQ(State(), GameState::DialogWindow);

    CreativeSettingsWindow& window = *Ui().CreativeSettingsWindow;
    // A copy, so it keeps the options from before the save.
    const GameConfig before = SaveLoadManager::Instance()->GameConfig;
    ASSERT_EQ(before.SharkBehavior, SharkBehavior::Harmless);
    ASSERT_FALSE(before.HungryThirst);
    auto& sharks = *window.dropdowns[NewGameConfigWindow::kSharkBehavior];
    EXPECT_EQ(sharks.value(), static_cast<int>(SharkBehavior::Harmless))
        << "the window shows the world's options";
    EXPECT_EQ(sharks.options().size(), 5u);
    // Harmless and no hunger were asserted above, so both edits are real changes that the save has
    // to carry over.
    sharks.SetValue(static_cast<int>(SharkBehavior::Aggressive));
    window.hungryThirstToggle->SetOption(true, true);
    app().Step();
    EXPECT_EQ(SaveLoadManager::Instance()->GameConfig.SharkBehavior, SharkBehavior::Harmless)
        << "only the copy changes before saving";

    Click(Child(window, "SaveButton"));
    ASSERT_TRUE(StepUntil([] { return !IsOpen(Ui().CreativeSettingsWindow); }, 60));
    EXPECT_EQ(State(), GameState::InGame);
    const GameConfig& after = SaveLoadManager::Instance()->GameConfig;
    EXPECT_EQ(after.SharkBehavior, SharkBehavior::Aggressive);
    EXPECT_TRUE(after.HungryThirst);
    EXPECT_TRUE(after.IsCreativeMode);
    // The check inside the loop would pass with no shark at all, so the sharks are counted as
    // well.
    int sharksSeen = 0;
    EnemyManager::ForEachSharkDo([&sharksSeen](Shark& shark) {
        ++sharksSeen;
        EXPECT_EQ(shark.gameSharkBehavior, SharkBehavior::Aggressive);
    });
    EXPECT_GE(sharksSeen, 1);
    EXPECT_EQ(Problems(), "");
}

}  // namespace
