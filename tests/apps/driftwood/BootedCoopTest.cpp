// A co-op game through the real programs: a booted host hosts its slot on a driftwood-server
// process and the driftwood binary joins it from the shared invite link.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "ChildProcess.hpp"
#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using testing_support::BootedRoomRig;
using Torvane::GameState;

using booted_coop::Ui;

GameState State() {
    return Torvane::GameManager::Instance()->gameState();
}

const engine::Room* CurrentRoom() {
    return engine::RoomService::Get().currentRoom();
}

// The guest's replica on the host: the player object the local peer does not own.
const Player* RemotePlayer() {
    for (const Player* player : TorvanePlayerManager::Players())
        if (player != Player::Instance()) return player;
    return nullptr;
}

TEST(BootedCoopTest, AGuestGameJoinsTheHostedSlotFromTheSharedInviteLink) {
    BootedRoomRig rig(BootedRoomRig::Server::Process);
    rig.AddGame();
    ASSERT_FALSE(testing::Test::HasFailure());

    // A world in the first slot, saved; the slot row's invite, then Continue.
    ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(rig));
    SelectSlotWindow& slots = *Ui().SelectSlotWindow;
    const std::string link = engine::App::Current().application().lastSharedText;
    const std::string room = LobbyController::GetRoomName(0);
    ASSERT_NE(link.find("/invite?room_id=" + room + "&room_region=eu"), std::string::npos) << link;
    slots.continueButton->onClick().Raise();
    ASSERT_TRUE(rig.StepUntil([] { return CurrentRoom() && State() == GameState::InGame; }, 3000))
        << rig.LogOf(0);
    EXPECT_EQ(CurrentRoom()->name(), room);
    EXPECT_TRUE(engine::RoomService::Get().IsMasterClient());

    // The guest: the game binary, opened with the link.
    testing_support::TempFolder guestFolder;
    const std::filesystem::path data = guestFolder.path() / "data";
    app_test::ChildProcess guest({{DRIFTWOOD_GAME_PATH, "--data", data.string(), "--headless", "--rooms",
                                   rig.roomsOption(), "--open-url", link, "--seconds", "120"},
                                  guestFolder.path(),
                                  guestFolder.path() / "guest.out",
                                  {{"DRIFTWOOD_CONTENT", std::nullopt}, {"DRIFTWOOD_DATA", std::nullopt}}});
    const auto guestLog = [&data] { return app_test::ReadText(data / "Logs/driftwood.log"); };
    ASSERT_TRUE(rig.StepUntil([] { return CurrentRoom() && CurrentRoom()->playerCount() == 2; }, 20000))
        << guestLog() << guest.Output();
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            return guestLog().find("The room's world and this player's record arrived") != std::string::npos;
        },
        20000))
        << guestLog();
    EXPECT_NE(guestLog().find("Joined the room " + room), std::string::npos) << guestLog();

    // The host counts two players, and the guest stands on the host's raft.
    ASSERT_TRUE(
        rig.StepUntil([] { return TorvanePlayerManager::Players().size() == 2 && RemotePlayer(); }, 3000));
    const Player& host = *Player::Instance();
    const Player& visitor = *RemotePlayer();
    ASSERT_TRUE(host.fpsController && visitor.fpsController);
    EXPECT_TRUE(rig.StepUntil(
        [&] {
            const engine::Vector3 at = visitor.fpsController->transform().position();
            const engine::Vector3 raft = host.fpsController->transform().position();
            return at.y > raft.y - 1.0f && std::abs(at.x - raft.x) < 8.0f && std::abs(at.z - raft.z) < 8.0f;
        },
        3000))
        << "the guest's body stays beside the host's raft";
    guest.Signal(SIGTERM);
    EXPECT_EQ(guest.Wait(), 0) << guest.Output();
}

}  // namespace
