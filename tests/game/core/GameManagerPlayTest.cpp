/*
 * Drives the game manager through play in a hand-built world: keys, pausing and resuming, dropping
 * to the main menu, and the start-up paths of Init. GameManagerPlayTest adds a local player and
 * begins in InGame, while GameManagerInitTest starts from None so that Init decides the state. Key
 * tests send a virtual button, step two frames and read the state and windows; the others call the
 * manager directly. Saves are counted through the GameWorldSaved event rather than by looking at
 * files.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/guided/IntroCutscene.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/core/CoreTestWorld.hpp"

namespace core_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;

class GameManagerPlayTest : public CoreTestWorld {
protected:
    // The player is made in the initializer list, before the body switches to InGame, so a local
    // player exists when that switch runs. The save counter is subscribed by then too, since all
    // members are initialized before the body.
    GameManagerPlayTest() : player_(MakeLocalPlayer()) { manager_.ChangeState(GameState::InGame); }
    int Saves() const { return saves_; }

    Player& player_;
    // Declared before the subscription whose callback increments it, so it is zero before a save
    // can be counted.
    int saves_ = 0;
    engine::Event<>::Id savedSubscription_ =
        SaveLoadManager::GameWorldSaved().Subscribe([this] { ++saves_; });
};

TEST_F(GameManagerPlayTest, EscapeInBuildModeLeavesTheModeAndTheNextEscapePauses) {
    player_.Interactions->buildMode = true;
    Tap("Cancel");
    // Two frames, because the up edge of a tap shows one frame late.
    app().Step(2);
    EXPECT_FALSE(player_.Interactions->buildMode);
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    // The same key again: with buildMode now false it leads to the pause instead.
    Tap("Cancel");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::Pause);
    EXPECT_TRUE(ui_.PauseWindow->isOpen());
}

TEST_F(GameManagerPlayTest, InventoryAndCraftKeysOutsideAPlacingModeDoNothingInGame) {
    // buildMode is false here, which makes this the counterpart of the next test, where the same
    // inventory key does open the inventory.
    Tap("InventoryMenu");
    Tap("Craft");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
}

TEST_F(GameManagerPlayTest, TheInventoryKeyInBuildModeLeavesTheModeForTheInventory) {
    player_.Interactions->buildMode = true;
    Tap("InventoryMenu");
    app().Step(2);
    EXPECT_FALSE(player_.Interactions->buildMode);
    EXPECT_EQ(manager_.gameState(), GameState::InventoryMenu);
    Tap("InventoryMenu");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::InGame) << "the window's close step sets the state back";
}

TEST_F(GameManagerPlayTest, TheBuildingKeyOnAnIslandShowsTheToastAndKeepsPlaying) {
    TopMessagingInfoController& messages =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    // The state has to stay InGame, so the toast is what shows that the key was handled rather
    // than missed.
    manager_.IsIsland = true;
    Tap("Building");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    EXPECT_EQ(messages.lastMessage(), "TopMessages/CantUseOnIsland");
}

TEST_F(GameManagerPlayTest, MenusHandOverToEachOtherAndTheBuildingKeyNeedsThePlanButtonInTheInventory) {
    manager_.ChangeState(GameState::CraftMenu);
    Tap("InventoryMenu");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::InventoryMenu);
    EXPECT_FALSE(ui_.CraftingWindow->isOpen());

    // Same key, same menu, with just the plan button differing: hidden, the press leaves the state
    // at InventoryMenu; shown, it moves on to BuildingMenu.
    ui_.buildingPlan->SetActive(false);
    Tap("Building");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::InventoryMenu);

    ui_.buildingPlan->SetActive(true);
    Tap("Building");
    app().Step(2);
    EXPECT_EQ(manager_.gameState(), GameState::BuildingMenu);
}

TEST_F(GameManagerPlayTest, TextChatClosesOnTheDownEdgeOfCancel) {
    manager_.ChangeState(GameState::TextChat);
    // PressDown sends no release, so the chat has to close on the press itself. A Tap would also
    // pass if the chat waited for the up edge.
    PressDown("CancelAction");
    app().Step(2);
    EXPECT_FALSE(ui_.ChatManagerUI->isOpen());
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
}

TEST_F(GameManagerPlayTest, PauseStopsPlayAndResumeBringsItBack) {
    WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    std::vector<bool> pauses;
    GameManager::GamePauseChanged().Subscribe([&](bool paused) { pauses.push_back(paused); });
    // Set to false first, so that the check after PauseGame shows the pause itself put the hook
    // back in hand.
    player_.hook->inHand = false;

    manager_.PauseGame();
    EXPECT_EQ(manager_.gameState(), GameState::Pause);
    EXPECT_FALSE(player_.fpsController->gameObject().activeSelf());
    EXPECT_FALSE(player_.cameraControll->AllowInputControl());
    EXPECT_TRUE(player_.hook->inHand);
    EXPECT_TRUE(weather.pause);
    EXPECT_FALSE(ui_.buildingPlan->activeSelf());

    engine::SceneObject::Create("Spawner").AddComponent<PlayerSpawner>();
    // Blocked on purpose, to show that resuming lifts the block.
    manager_.IsBlockedSwitchSlot = true;
    manager_.ResumeGame();
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    EXPECT_TRUE(manager_.WasInGame);
    EXPECT_FALSE(manager_.IsBlockedSwitchSlot);
    EXPECT_TRUE(player_.fpsController->gameObject().activeSelf());
    EXPECT_TRUE(ui_.BottomPanelWindow->isOpen());
    EXPECT_FALSE(weather.pause);
    EXPECT_TRUE(player_.armsAnimator->canTake);
    // One true and one false: the pause and the resume each report their change exactly once.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerPlayTest, AFailingSaveOnPauseIsLoggedAndThePauseGoesOn) {
    app().Step();
    // The subscriber throws while the save announces itself, so the failure comes out of the save
    // that PauseGame starts. PauseGame must contain it, log its text as an error and still reach
    // Pause.
    SaveLoadManager::GameWorldSaved().Subscribe([] { throw std::runtime_error("disk full"); });
    manager_.PauseGame();
    EXPECT_EQ(manager_.gameState(), GameState::Pause);
    EXPECT_TRUE(log().Contains("disk full", engine::LogLevel::Error));
}

struct DropCase {
    GameState from;
    bool saves;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << engine::EnumName(c.from);
}

class DropToMainMenuSaves : public GameManagerPlayTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropToMainMenuSaves, OnlyFromAPlayingState) {
    app().Step();  // some play time
    // SetGameState changes the state without opening a window or raising the changed events, so a
    // row can start in Dead or PhotoMode without the side effects of a full switch.
    manager_.SetGameState(GetParam().from);
    manager_.DropToMainMenu();
    // Pause and MainMenu expect 0 saves; InGame, Dead and PhotoMode expect 1. The zero rows also
    // show that nothing before the drop, such as the fixture's switch to InGame, had saved.
    EXPECT_EQ(Saves(), GetParam().saves ? 1 : 0);
    EXPECT_EQ(manager_.gameState(), GameState::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Table, DropToMainMenuSaves,
                         testing::Values(DropCase{GameState::Pause, false},
                                         DropCase{GameState::MainMenu, false},
                                         DropCase{GameState::InGame, true}, DropCase{GameState::Dead, true},
                                         DropCase{GameState::PhotoMode, true}));

TEST_F(GameManagerPlayTest, DropToMainMenuFromTheMenuOpensItAgainWithNoneAsTheOldState) {
    manager_.ChangeState(GameState::MainMenu);
    // Closed by hand while the state stays MainMenu, so that finding it open afterwards is the
    // work of DropToMainMenu.
    ui_.MainMenuWindow->CloseWindow();
    std::vector<std::pair<GameState, GameState>> changes;
    GameManager::GameStateChanged2().Subscribe([&](GameState a, GameState b) { changes.emplace_back(a, b); });
    manager_.DropToMainMenu();
    EXPECT_TRUE(ui_.MainMenuWindow->isOpen());
    // ChangeState ignores a switch to the current state, so the old state has to become None
    // first; otherwise no event would be raised and the window would stay closed.
    EXPECT_EQ(changes,
              (std::vector<std::pair<GameState, GameState>>{{GameState::None, GameState::MainMenu}}));
}

class GameManagerInitTest : public CoreTestWorld {};

TEST_F(GameManagerInitTest, ARaftStartWithoutANewGameShowsTheMainMenu) {
    auto init = manager_.Init();
    // The task is already complete when Init returns, so the checks need no frame in between.
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(manager_.gameState(), GameState::MainMenu);
    EXPECT_TRUE(ui_.MainMenuWindow->isOpen());
}

TEST_F(GameManagerInitTest, TheArrivalFromAnIslandOnlyClearsTheFlag) {
    // With the flag set, Init clears it and leaves the state at None, where the previous test ends
    // in MainMenu.
    IslandManager::SetFromIsland(true);
    auto init = manager_.Init();
    EXPECT_FALSE(IslandManager::FromIsland());
    EXPECT_EQ(manager_.gameState(), GameState::None);
}

TEST_F(GameManagerInitTest, ANewSurvivalGamePlaysTheIntroAndStartsPlayAtItsEnd) {
    // This fixture makes no local player, so Init has to bring one into the world; the template is
    // registered for that.
    engine::App::Current().templates().Register("Player", [](engine::SceneObject& root) {
        root.AddComponent<Interactions>();
        root.AddComponent<Player>();
    });
    engine::SceneObject::Create("Spawner").AddComponent<PlayerSpawner>();
    TutorialManager& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    IntroCutscene& intro = engine::SceneObject::Create("Intro").AddComponent<IntroCutscene>();
    // Starts inactive, so that activeSelf after Init proves Init switched it on.
    intro.gameObject().SetActive(false);
    manager_.introCutscene = intro;
    std::vector<GameState> changed;
    GameManager::GameStateChanged().Subscribe([&](GameState s) { changed.push_back(s); });
    int started = 0;
    GameManager::StartedNewGame().Subscribe([&] { ++started; });
    std::vector<z_GameEventId> raised;
    z_GameEventManager::Instance()->Subscribe(manager_, [&](z_GameEventId id) { raised.push_back(id); });
    // Marks the arrival from the new-game cutscene. Init must use the flag up, as the false check
    // below shows.
    IntroCutsceneManager::SetFromCutscene(true);

    auto init = manager_.Init();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(manager_.gameState(), GameState::InGameCutscene);
    // The state is already InGameCutscene, yet GameStateChanged was not raised: its listeners
    // first hear of a change when play starts.
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(IntroCutsceneManager::FromCutscene());
    EXPECT_EQ(tutorial.TutorialStage(), 1);
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_TRUE(intro.gameObject().activeSelf());

    // The signal ends the intro. From here one change to InGame, one StartedNewGame and one
    // AfterIntoCutscene are expected, and the intro object goes inactive again.
    intro.OnEndIntroSignal();
    EXPECT_EQ(changed, std::vector<GameState>{GameState::InGame});
    EXPECT_TRUE(manager_.WasInGame);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(intro.gameObject().activeSelf());
    EXPECT_EQ(raised, std::vector<z_GameEventId>{z_GameEventId::AfterIntoCutscene});
    EXPECT_TRUE(tutorial.limitFloor);
}

}  // namespace
}  // namespace core_test
