/*
 * Checks the game manager's state switching: which states count as play, which window a state
 * opens, and which events a switch raises in what order. ChangeStateTest pairs the hand-built
 * world with a StateEvents recorder, which turns the three state events into lines of text, so a
 * test can compare a whole sequence at once. The window table covers the plain cases, while single
 * tests cover what depends on a room, an island, the inventory or the HUD buttons. No frame is
 * stepped: the effects of a call are read right after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/game/core/CoreTestWorld.hpp"

namespace core_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;

TEST(GameStatePlaying, SixStatesDoNotPlayAndOnlyInGameLeavesTheGameUnblocked) {
    const std::vector<GameState> notPlaying{GameState::None,           GameState::MainMenu,
                                            GameState::DialogWindow,   GameState::NewGameConfig,
                                            GameState::SelectSlotSave, GameState::Pause};
    // Walks the enum itself instead of a list of playing states, so a newly added state is
    // expected to play unless it is also put into notPlaying.
    for (const auto& entry : engine::EnumEntries<GameState>()) {
        const bool expected =
            std::find(notPlaying.begin(), notPlaying.end(), entry.value) == notPlaying.end();
        EXPECT_EQ(GameManager::IsPlayingState(entry.value), expected) << entry.name;
    }
    // The casts test the rule by number: a value above Pause counts as playing, one below zero
    // does not.
    EXPECT_TRUE(GameManager::IsPlayingState(static_cast<GameState>(40))) << "every state above Pause plays";
    EXPECT_FALSE(GameManager::IsPlayingState(static_cast<GameState>(-1)));
}

// Records every state event in order.
class StateEvents {
public:
    // All three events write to one list, so their order relative to each other is kept. A switch
    // from None to InGame gives "set InGame", "changed InGame", "changed2 None>InGame".
    StateEvents() {
        GameManager::GameStateSetted().Subscribe([this](GameState s) { lines.push_back("set " + Name(s)); });
        GameManager::GameStateChanged().Subscribe(
            [this](GameState s) { lines.push_back("changed " + Name(s)); });
        GameManager::GameStateChanged2().Subscribe([this](GameState from, GameState to) {
            lines.push_back("changed2 " + Name(from) + ">" + Name(to));
        });
    }
    std::vector<std::string> lines;

private:
    static std::string Name(GameState s) { return engine::EnumName(s); }
};

class ChangeStateTest : public CoreTestWorld {
protected:
    // Built after the CoreTestWorld base, so events raised while the world was being made are not
    // in the list. Tests that need a switch as preparation clear the list before the part they
    // check.
    StateEvents events_;
};

struct WindowCase {
    GameState state;
    const char* window;            // the window object's name; null: no window opens
    const char* withIt = nullptr;  // a window the state's window opens itself
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << engine::EnumName(c.state);
}

// Each row runs in a fresh world that starts in None, so no window is left open by another row.
class StateWindowTable : public ChangeStateTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(StateWindowTable, OpensTheOneWindowOfTheNewState) {
    manager_.ChangeState(GetParam().state);
    std::vector<std::string> open;
    // Collects from the WindowPopup objects found in the scene rather than asking the expected
    // one, so an extra open window fails the row as well. The comparison is ordered: for Dead it
    // is DeadWindow, then BottomPanelWindow.
    for (WindowPopup* window : engine::FindObjectsOfType<WindowPopup>(true))
        if (window->isOpen()) open.push_back(window->gameObject().name());
    std::vector<std::string> expected;
    if (GetParam().window) expected.push_back(GetParam().window);
    if (GetParam().withIt) expected.push_back(GetParam().withIt);
    if (GetParam().window)
        EXPECT_EQ(open, expected);
    else
        EXPECT_TRUE(open.empty());
}

// ChooseRouteIsland expects the empty list window because this world has no local player holding a
// route page. CraftMenu, BuildingMenu and Shop have a test of their own below.
INSTANTIATE_TEST_SUITE_P(Table, StateWindowTable,
                         testing::Values(WindowCase{GameState::MainMenu, "MainMenuWindow"},
                                         WindowCase{GameState::InGame, "InGameWindow"},
                                         WindowCase{GameState::ChestInventory, "ChestInventoryWindow"},
                                         WindowCase{GameState::InventoryMenu, "InventoryWindow"},
                                         WindowCase{GameState::Dead, "DeadWindow", "BottomPanelWindow"},
                                         WindowCase{GameState::NewGameConfig, "NewGameConfigWindow"},
                                         WindowCase{GameState::SendBugReport, "SendBugReportWindow"},
                                         WindowCase{GameState::TradeTrasher, "TrasherInventoryWindow"},
                                         WindowCase{GameState::SelectSlotSave, "SelectSlotWindow"},
                                         WindowCase{GameState::Pause, "PauseWindow"},
                                         WindowCase{GameState::ChooseRouteIsland, "EmptyRouteListWindow"},
                                         WindowCase{GameState::TextChat, "ChatManagerUI"},
                                         WindowCase{GameState::RepaintMenu, "ColorBrushWindow"},
                                         WindowCase{GameState::PhotoMode, "PhotoModeWindow"},
                                         WindowCase{GameState::Tutorial, nullptr},
                                         WindowCase{GameState::SettingsGame, nullptr},
                                         WindowCase{GameState::Customization, nullptr},
                                         WindowCase{GameState::DialogWindow, nullptr}));

TEST_F(ChangeStateTest, TheRecipeAndShopWindowsOpenWithTheirStates) {
    // The switches follow one another in one world, so the later ones also start from another menu
    // instead of None.
    manager_.ChangeState(GameState::CraftMenu);
    EXPECT_TRUE(ui_.CraftingWindow->isOpen());
    manager_.ChangeState(GameState::BuildingMenu);
    EXPECT_TRUE(ui_.BuildingWindow->isOpen());
    manager_.ChangeState(GameState::Shop);
    EXPECT_TRUE(ui_.shopWindow->isOpen());
    EXPECT_EQ(ui_.shopWindow->currentPage, ShopPage::Items);
}

TEST_F(ChangeStateTest, EffectiveSwitchRaisesSetChangedAndChanged2InOrder) {
    manager_.ChangeState(GameState::InGame);
    EXPECT_EQ(events_.lines,
              (std::vector<std::string>{"set InGame", "changed InGame", "changed2 None>InGame"}));
}

TEST_F(ChangeStateTest, ASwitchToTheCurrentStateRaisesAndOpensNothing) {
    manager_.ChangeState(GameState::InGame);
    // With the window closed by hand, a repeated switch that opened it again would be noticed.
    ui_.InGameWindow->CloseWindow();
    events_.lines.clear();
    manager_.ChangeState(GameState::InGame);
    EXPECT_TRUE(events_.lines.empty());
    EXPECT_FALSE(ui_.InGameWindow->isOpen());
}

TEST_F(ChangeStateTest, SettingTheStateDirectlyRaisesOnlyTheSetEvent) {
    // SetGameState is the bare setter: one set event, neither changed event, no window.
    // ChangeState is the call that does the full switch.
    manager_.SetGameState(GameState::Pause);
    EXPECT_EQ(manager_.gameState(), GameState::Pause);
    EXPECT_EQ(events_.lines, std::vector<std::string>{"set Pause"});
    EXPECT_FALSE(ui_.PauseWindow->isOpen());
}

TEST_F(ChangeStateTest, InAPvPRoomTheInventoriesAreRefusedAndDeathOpensTheRespawnWindowOnce) {
    // Two settings make the PvP case: the presence hook says the game is in a room, and the flag
    // says that the room is a PvP one.
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    LobbyController::room().isPvPRoom = true;
    manager_.ChangeState(GameState::InGame);
    events_.lines.clear();

    // A refused switch is silent: the state stays InGame and not even the set event is raised.
    manager_.ChangeState(GameState::InventoryMenu);
    manager_.ChangeState(GameState::CraftMenu);
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    EXPECT_TRUE(events_.lines.empty());

    manager_.ChangeState(GameState::Dead);
    // The second death is a switch to the current state, so it adds no lines and the three of the
    // first remain.
    manager_.ChangeState(GameState::Dead);
    EXPECT_EQ(events_.lines, (std::vector<std::string>{"set Dead", "changed Dead", "changed2 InGame>Dead"}));
    EXPECT_TRUE(ui_.PvPRespawnWindow->isOpen());
    EXPECT_FALSE(ui_.DeadWindow->isOpen());
}

TEST_F(ChangeStateTest, TheRouteListWindowNeedsARoutePageInTheLocalInventory) {
    Player& player = MakeLocalPlayer();
    // One route page in slot 0 is enough to get the route list window instead of the empty one.
    player.Inventory->AddItemAtSlot(0, Torvane::ItemType::IslandScannerRoutePageSmall, 1, false);
    manager_.ChangeState(GameState::ChooseRouteIsland);
    EXPECT_TRUE(ui_.RouteListWindow->isOpen());
    EXPECT_FALSE(ui_.EmptyRouteListWindow->isOpen());
}

TEST_F(ChangeStateTest, TheMainMenuOnAnIslandInARoomLeavesTheRoomInsteadOfOpeningTheMenu) {
    NetworkRoomPresence::Get().inRoom = [] { return true; };
    manager_.IsIsland = true;
    // The state still becomes MainMenu, but on an island in a room the switch leaves the room and
    // the menu window stays closed.
    manager_.ChangeState(GameState::MainMenu);
    EXPECT_EQ(manager_.gameState(), GameState::MainMenu);
    EXPECT_FALSE(ui_.MainMenuWindow->isOpen());
    EXPECT_FALSE(LobbyController::InRoom());
}

TEST_F(ChangeStateTest, TheBuildingMenuNeedsThePlanButtonAndNoContextButton) {
    // Plan shown and context button hidden gives true. Showing the context button turns it false
    // while CanInteract becomes true, and hiding both gives false again.
    EXPECT_TRUE(manager_.CanOpenBuildingMenu());
    ui_.buttonInteract->SetActive(true);
    EXPECT_FALSE(manager_.CanOpenBuildingMenu());
    EXPECT_TRUE(manager_.CanInteract());
    ui_.buttonInteract->SetActive(false);
    ui_.buildingPlan->SetActive(false);
    EXPECT_FALSE(manager_.CanOpenBuildingMenu());
}

TEST_F(ChangeStateTest, PhotoModeEventsSwitchStatesWhileTheManagerIsActive) {
    PhotoMode::EnterMode().Raise();
    EXPECT_EQ(manager_.gameState(), GameState::PhotoMode);
    PhotoMode::ExitMode().Raise();
    // Leaving photo mode leads to InGame and not back to the state before it, which was None here.
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    // An inactive manager no longer reacts, so the EnterMode that follows leaves the state at
    // InGame.
    manager_.gameObject().SetActive(false);
    PhotoMode::EnterMode().Raise();
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
}

TEST_F(ChangeStateTest, InfinityResourcesFollowTheWorldOptions) {
    EXPECT_FALSE(manager_.IsInfinityResources());
    // Changed after the first query and effective at once, so the answer must not be fixed when
    // the manager is created.
    save_.GameConfig.StartingResources = StartingResources::Infinity;
    EXPECT_TRUE(manager_.IsInfinityResources());
}

}  // namespace
}  // namespace core_test
