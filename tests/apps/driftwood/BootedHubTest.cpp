// Two booted games of the rig in the online hub: each enters from its main menu's hub button and
// the hub server shares the raft between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/HubServerProcess.hpp"

namespace {

using Torvane::GameState;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

GameState State() {
    return Torvane::GameManager::Instance()->gameState();
}

// Joined, with the raft rebuilt from the server's list.
bool InTheHub(const testing_support::BootedRoomRig& rig, size_t game) {
    // The game number only selects the log. The state and the network manager come from whichever
    // game is current, so game 1 has to be asked from inside rig_.On(1, ...).
    const z_NetworkManager* network = z_NetworkManager::Instance();
    return State() == GameState::InGame && network && network->isConnected() &&
           rig.LogOf(game).find("Buildings loaded: ") != std::string::npos;
}

// Both games run in one process and their singletons are reached through the rig: code outside
// rig_.On works on game 0, and rig_.On(1, ...) switches to the second game for one call.
class BootedHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (size_t game = 0; game < 2; ++game) {
            rig_.AddGame();
            // The address is overridden separately inside each game, and before a hub button is
            // pressed, so that entering connects to the local server process.
            rig_.On(game, [&] { z_NetworkManager::SetUrlOverride(hub_.url()); });
        }
    }
    // The hub server answers in real time, and once a game is online it keeps real time: the
    // server limits each client's events per second.
    bool StepUntil(const std::function<bool()>& reached, int frames = 1500) {
        return rig_.StepUntil(
            [&] {
                // A network id marks a game as online. The manager may still be null before the
                // hub is entered.
                const auto online = [] {
                    const z_NetworkManager* network = z_NetworkManager::Instance();
                    return network && network->networkId().has_value();
                };
                const bool paced = online() || rig_.On(1, online);
                const auto now = std::chrono::steady_clock::now();
                // Once either game is online, a check at 110 ms sleeps until 143 ms, so frames
                // come about 30 a second and a late one is not made up by a burst. At that pace
                // the default 1500 frames last roughly 50 seconds. While both are offline the wait
                // is one millisecond.
                nextFrame_ = paced ? std::max(nextFrame_, now) + std::chrono::milliseconds(33)
                                   : now + std::chrono::milliseconds(1);
                std::this_thread::sleep_until(nextFrame_);
                return reached();
            },
            frames);
    }
    void PressHubButton(size_t game) {
        rig_.On(game, [] {
            engine::Transform* buttons =
                BaseUIManager::Instance()->MainMenuWindow->transform().Find("Buttons");
            ASSERT_NE(buttons, nullptr);
            engine::Transform* hub = buttons->Find("PlayHubButton");
            ASSERT_NE(hub, nullptr);
            // The click event below is raised directly, without a pointer, and would not show by
            // itself that a player can see the button.
            ASSERT_TRUE(hub->gameObject().activeSelf());
            hub->gameObject().GetComponent<engine::ui::Button>()->onClick().Raise();
        });
    }

    // The local player's build press on the starting floor's floor snap place.
    static void PlaceFloorOnTheStartingOne() {
        BasePoolingBuilding* start = BasePoolingBuilding::GetById(0);
        ASSERT_NE(start, nullptr);
        Torvane::Building::BaseBuildTriggerCollider& snap = booted_test::SnapFor(*start, BuildItemId::Floor);
        // The snap place is activated for a floor first, then the hit on it is built and passed to
        // the placement, the order in which the pieces depend on each other.
        snap.buildTrigger->Activate(BuildItemId::Floor, snap.BuildOffsets.empty());
        engine::RaycastHit hit = booted_test::HitOn(snap);
        snap.HandleBuilding(BuildItemId::Floor, hit, true, Player::Instance());
    }

    // Declared before the rig, so the server is running when the games are added and is destroyed
    // only after them.
    testing_support::HubServerProcess hub_;
    testing_support::BootedRoomRig rig_;
    std::chrono::steady_clock::time_point nextFrame_;
};

TEST_F(BootedHubTest, BothGamesEnterFromTheMenuAndAFloorOnePlacesStandsOnTheOtherUnderOneId) {
    PressHubButton(0);
    PressHubButton(1);
    // Game 0 is current and is asked directly, game 1 through the rig. Both logs are printed on a
    // timeout, since either side may be the one that did not get in.
    ASSERT_TRUE(StepUntil([&] { return InTheHub(rig_, 0) && rig_.On(1, [&] { return InTheHub(rig_, 1); }); }))
        << rig_.LogOf(0) << rig_.LogOf(1);
    EXPECT_EQ(SaveLoadManager::CurrentSaveSlot(), -1);
    EXPECT_TRUE(z_MultiplayerHubScene::isInHub());

    PlaceFloorOnTheStartingOne();
    // The same id, 50000, has to resolve in both games. Finding it in game 0 alone would not show
    // that the server passed the floor on.
    ASSERT_TRUE(StepUntil([&] {
        return BasePoolingBuilding::GetById(50000) &&
               rig_.On(1, [] { return BasePoolingBuilding::GetById(50000) != nullptr; });
    })) << rig_.LogOf(0);
    // Each game has its own object for the floor, so the positions are read in their own games and
    // compared as values, to a thousandth of a unit in the horizontal plane.
    const engine::Vector3 here = BasePoolingBuilding::GetById(50000)->transform().position();
    const engine::Vector3 there =
        rig_.On(1, [] { return BasePoolingBuilding::GetById(50000)->transform().position(); });
    EXPECT_NEAR(here.x, there.x, 1e-3f);
    EXPECT_NEAR(here.z, there.z, 1e-3f);
}

TEST_F(BootedHubTest, EnteringTwiceChangesNothingAndTheMainMenuLeavesTheHubOnce) {
    PressHubButton(0);
    ASSERT_TRUE(StepUntil([&] { return InTheHub(rig_, 0); })) << rig_.LogOf(0);
    // No frame is stepped before the next check, so the second entry has to finish within the call
    // itself.
    engine::Task<> again = z_MultiplayerHubScene::LoadHub();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_NE(rig_.LogOf(0).find("already in hub!"), std::string::npos);
    EXPECT_TRUE(z_MultiplayerHubScene::isInHub());

    PlaceFloorOnTheStartingOne();
    // A placed piece must exist before leaving, otherwise the later check that it is gone would
    // pass without proving anything.
    ASSERT_TRUE(StepUntil([] { return BasePoolingBuilding::GetById(50000) != nullptr; })) << rig_.LogOf(0);

    Torvane::GameManager::Instance()->ChangeState(GameState::MainMenu);
    // The hub flag and the network id must be cleared within the state change, as no frame runs in
    // between. The pieces get up to 30 frames to disappear.
    EXPECT_FALSE(z_MultiplayerHubScene::isInHub());
    EXPECT_FALSE(z_NetworkManager::Instance()->networkId()) << "disconnected";
    EXPECT_TRUE(StepUntil([] { return BasePoolingBuilding::GetById(50000) == nullptr; }, 30))
        << "the hub's pieces are gone";
    // Going into play and back repeats the change to the main menu, now with no hub to leave.
    Torvane::GameManager::Instance()->ChangeState(GameState::InGame);
    Torvane::GameManager::Instance()->ChangeState(GameState::MainMenu);
    EXPECT_FALSE(z_MultiplayerHubScene::isInHub()) << "a second return does nothing";
    EXPECT_EQ(rig_.LogOf(0).find("On Disconnect"), std::string::npos) << "no client was left to close";
}

}  // namespace
