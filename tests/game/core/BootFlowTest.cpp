/*
 * Boots the whole app and follows it between the raft, the cutscene and an island load that fails,
 * reading the captured log, the active scene, the game state and the scene names announced on the
 * way. Boot() runs enough frames to reach the raft's main menu. Tests of later changes then clear
 * scenesChanged_, so that only their own announcements are compared. Scene changes take several
 * frames, so the app has to be stepped between a request and its check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/pool/ObjectPool.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/boot/LoadingGame.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/game/core/BootedGameTest.hpp"

namespace core_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::SceneController;

using BootFlowTest = BootedGameTest;

TEST_F(BootFlowTest, TheBootStepsAreTimedInOrderAndEndInTheMainMenuOverTheRaft) {
    Boot();
    const std::vector<std::string> steps{"Services",    "Init file system", "Settings",      "Localization",
                                         "Daily Bonus", "Customization",    "Remote Config", "Managers",
                                         "Ads",         "Notifications"};
    // LineOf also gives -1 for a text it cannot find. Starting from -1 and asking for a strictly
    // greater index makes a missing step fail just like one out of order.
    int previous = -1;
    for (const std::string& label : steps) {
        const int line = LineOf("Step debug time | " + label + " | ");
        EXPECT_GT(line, previous) << label;
        previous = line;
    }
    EXPECT_GT(LineOf("End debug time | LoadGame | "), previous);
    // The text "Preload" is also part of "Preload End", so if only the end line had been logged,
    // both calls would give the same index and the check would fail.
    EXPECT_GT(LineOf("Preload End"), LineOf("Preload"));

    EXPECT_EQ(ActiveScene(), SceneController::SurvivalSceneName);
    EXPECT_EQ(scenesChanged_, std::vector<std::string>{SceneController::SurvivalSceneName});
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::MainMenu);
    EXPECT_FALSE(LoadingCanvas::Instance()->visible());
    // Saving has to be allowed again once the boot is over.
    EXPECT_FALSE(Torvane::z_SaveStore::preventSave());
    // Compares addresses, so the pool must be in this very scene object and not just in one with
    // the same name.
    EXPECT_EQ(&engine::ObjectPool::Instance()->gameObject().scene(), &app().scenes().GetActiveScene())
        << "the pool was handed over to the raft scene";
}

TEST_F(BootFlowTest, QuittingAfterTheBootWritesTheSettingsInTheSyncedFolder) {
    Boot();
    app().Quit();
    EXPECT_TRUE(
        std::filesystem::exists(data_.path() / "Game" / "Xxdafw6840" / "Synced" / "SettingsGame.json"));
}

TEST_F(BootFlowTest, TheRemoteVariablesAreNotAvailableWithoutABackendAndTheBootGoesOn) {
    Boot();
    EXPECT_TRUE(log().Contains("Remote variables: no backend named, nothing is fetched"));
    EXPECT_FALSE(log().Contains("Remote variables", engine::LogLevel::Warning)) << "an expected absence";
    EXPECT_GE(LineOf("End debug time | LoadGame | "), 0);
}

TEST_F(BootFlowTest, AStoreMissingFromTheBootSceneEndsTheBootAtItsStep) {
    // This scene has the loading objects but no settings manager. The boot gets past the file
    // system step and stops at the settings: the error is logged and nothing afterwards hides the
    // loading screen.
    app().scenes().RegisterBuilder("BareBoot", [](engine::Scene&) {
        engine::SceneObject::Create("LoadingCanvas").AddComponent<LoadingCanvas>();
        engine::SceneObject::Create("LoadingGame").AddComponent<Torvane::LoadingGame>();
        engine::SceneObject::Create("GameServicesManager").AddComponent<GameServicesManager>();
    });
    app().scenes().LoadScene("BareBoot");
    app().Step(5);
    EXPECT_TRUE(log().Contains("z_EngineGameServices is missing", engine::LogLevel::Error))
        << "the online services' failure is logged and ignored";
    EXPECT_GE(LineOf("Step debug time | Init file system | "), 0);
    // A step's timing line is written when the step is done, so the step that failed has none and
    // the search gives -1.
    EXPECT_EQ(LineOf("Step debug time | Settings | "), -1);
    EXPECT_TRUE(log().Contains("SettingsGameManager is missing", engine::LogLevel::Error));
    EXPECT_TRUE(LoadingCanvas::Instance()->visible()) << "the loading screen stays";
}

TEST_F(BootFlowTest, AFailedIslandLoadAnnouncesTheRaftTwiceOffline) {
    Boot();
    scenesChanged_.clear();
    SceneController& scenes = *SceneController::Instance();
    IslandManager& islands = *IslandManager::Instance();
    islands.islands.clear();  // no island template to load
    // The flags are set as they would be on an island, because the failed load ends in a forced
    // return from there.
    IslandManager::SetFromIsland(true);
    GameManager::Instance()->IsIsland = true;
    islands.StartRoutine(scenes.LoadIslandScene());
    // Stops at the first announcement, with 300 frames as the limit, so that the checks below see
    // the state between the two announcements.
    for (int frame = 0; frame < 300 && scenesChanged_.empty(); ++frame) app().Step();
    EXPECT_EQ(scenesChanged_, std::vector<std::string>{SceneController::SurvivalSceneName})
        << "announced right after the message";
    // The raft has been announced by now, but its preload scene is still the active one. A
    // listener must not take the first announcement to mean that the raft is loaded.
    EXPECT_EQ(ActiveScene(), SceneController::SurvivalPreloadSceneName) << "the forced return is on its way";
    app().StepSeconds(2.0f);
    // The forced return announces the raft again when it arrives, so listeners get the same name
    // twice for one failed trip.
    EXPECT_EQ(scenesChanged_, (std::vector<std::string>{SceneController::SurvivalSceneName,
                                                        SceneController::SurvivalSceneName}));
    EXPECT_EQ(ActiveScene(), SceneController::SurvivalSceneName);
    EXPECT_FALSE(IslandManager::FromIsland());
    EXPECT_FALSE(Torvane::z_SaveStore::preventSave());
    EXPECT_TRUE(log().Contains("\"Loading islands\" {\"Island1\":{\"Errors\":\"UnknowError\"}}"));
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::MainMenu)
        << "the raft start-up shows the menu";
}

TEST_F(BootFlowTest, ForcingTheReturnFromTheRaftDoesNothing) {
    Boot();
    scenesChanged_.clear();
    SceneController::Instance()->ForceIslandToSurvival();
    // A change that had been started would show only some frames later, so the test steps on
    // before it looks at the list.
    app().Step(10);
    EXPECT_TRUE(scenesChanged_.empty());
}

TEST_F(BootFlowTest, LeavingTheCutsceneWhileOnTheRaftDoesNothing) {
    Boot();
    scenesChanged_.clear();
    SceneController::Instance()->LoadSurvivalFromCutScene();
    app().Step(10);
    EXPECT_TRUE(scenesChanged_.empty());
    // The loading screen must stay hidden too, since no scene change follows that would close it
    // again.
    EXPECT_FALSE(LoadingCanvas::Instance()->visible());
}

TEST_F(BootFlowTest, ANewGameGoesThroughTheCutsceneAndBackToTheRaftIntro) {
    Boot();
    scenesChanged_.clear();
    SceneController::Instance()->StartNewGameCutscene();
    // The change needs time to run; the cutscene has to be the active scene before it can be left.
    app().StepSeconds(2.0f);
    EXPECT_EQ(ActiveScene(), SceneController::CutsceneName);
    SceneController::Instance()->LoadSurvivalFromCutScene();
    app().StepSeconds(2.0f);
    EXPECT_EQ(scenesChanged_,
              (std::vector<std::string>{SceneController::CutsceneName, SceneController::SurvivalSceneName}));
    ASSERT_NE(GameManager::Instance(), nullptr);
    // How the raft is reached decides the state: the main menu after a boot, InGameCutscene after
    // the new game cutscene, and InGame in the island arrival test below.
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGameCutscene);
}

TEST_F(BootFlowTest, TheRaftArrivalFromAnIslandPutsThePlayerIntoPlay) {
    Boot();
    scenesChanged_.clear();
    // Set before the load, so that the raft start-up finds the flag and clears it. The flag alone
    // does not lead to play: the failed island load above sets it too and ends in the main menu.
    IslandManager::SetFromIsland(true);
    SceneController::Instance()->LoadDovoScene();
    app().StepSeconds(4.0f);
    EXPECT_EQ(scenesChanged_, std::vector<std::string>{SceneController::SurvivalSceneName});
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    EXPECT_TRUE(GameManager::Instance()->WasInGame);
    EXPECT_FALSE(IslandManager::FromIsland()) << "the raft start-up cleared it";
    // The bar ends at 0.99 and not at 1, so nothing should wait for a progress of exactly 1.
    EXPECT_NEAR(LoadingCanvas::Instance()->progress(), 0.99f, 1e-6f) << "the bar filled at 0.89";
}

}  // namespace
}  // namespace core_test
