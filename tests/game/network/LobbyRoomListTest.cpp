// The lobby controller's PvP lobby step, its quiet region switches, the kept room list and the
// network-object test, on booted games in the rig's loopback room.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;

// Counts the places where the text occurs, and gives 0 when there are none. The search goes on one
// character after each hit, so overlapping hits would count too.
size_t Count(const std::string& text, const std::string& line) {
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

class LobbyRoomListTest : public ::testing::Test {
protected:
    // A booted game at its main menu, in the lobby of "eu".
    size_t InLobby() {
        // The new game stays current for the caller. The wait below is an EXPECT because a gtest
        // ASSERT cannot be used in a function that returns a value.
        const size_t game = rig_.AddGame();
        LobbyController::Connect("eu");
        EXPECT_TRUE(rig_.StepUntil([&] { return rig_.On(game, [] { return Rooms().InLobby(); }); }, 200));
        return game;
    }

    BootedRoomRig rig_;
};

TEST_F(LobbyRoomListTest, APvPConnectionJoinsThePvPLobbyWhoseMasterWritesTheMode) {
    rig_.AddGame();
    // The flag and the mode are set before Connect, because the lobby to join is chosen from them
    // while connecting.
    LobbyController::SetIsPvPMode(true);
    LobbyController::SetCurrentPvPMode(PvPModeType::CTF);
    LobbyController::Connect("eu");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 200));
    EXPECT_EQ(Rooms().currentLobby(), LobbyController::PVP_LOBBY_NAME);

    engine::RoomOptions options;
    options.maxPlayers = 6;
    // The room is made directly through the service and its options hold no properties. A
    // "PvPMode" that appears later must therefore come from the game itself, as the room's master.
    ASSERT_TRUE(Rooms().CreateRoom("CTF1_7", options, LobbyController::PVP_LOBBY_NAME));
    ASSERT_TRUE(rig_.StepUntil([] {
        const engine::Room* room = Rooms().currentRoom();
        return room && room->customProperties().count("PvPMode") > 0;
    })) << rig_.LogOf(0);
    EXPECT_TRUE(LobbyController::IsPvPRoom());
    EXPECT_FALSE(LobbyController::IsPartyRoom());
    const auto& properties = Rooms().currentRoom()->customProperties();
    // The mode travels as an int32, and CTF is 2. The enum's numbers are thus part of what games
    // in a room exchange, and renumbering them would break this check.
    EXPECT_EQ(*properties.at("PvPMode").As<int32_t>(), 2);
    EXPECT_EQ(properties.count("IsCreative"), 0u) << "only co-op rooms say whether they are creative";

    LobbyController::Disconnect(true, false);
    // Waits for the log line instead of the connection state, so the controller has handled the
    // disconnect before its PvP flag is read.
    ASSERT_TRUE(rig_.StepUntil(
        [&] { return rig_.LogOf(0).find("Disconnected from the room service") != std::string::npos; }, 200))
        << rig_.LogOf(0);
    EXPECT_FALSE(LobbyController::IsPvPMode()) << "every disconnect ends the PvP connection";
}

TEST_F(LobbyRoomListTest, AHostedSlotIsKeptInTheLobbysRoomListUntilItCloses) {
    const size_t host = rig_.AddGame();
    LobbyController::Connect("eu");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 200));
    const std::string room = LobbyController::GetRoomName(3);
    LobbyController::CreateRoom(room);
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 200));

    // A second game in the same region's lobby watches from outside the room. The name was taken
    // from the host beforehand, since the watcher would build one from its own user.
    const size_t watcher = InLobby();
    const auto listed = [&] {
        return rig_.On(watcher, [&] { return LobbyController::HasOnlineRoom(room); });
    };
    ASSERT_TRUE(rig_.StepUntil(listed, 600)) << rig_.LogOf(watcher);
    rig_.On(watcher, [&] {
        EXPECT_EQ(LobbyController::CountOfOnlineRooms(), 1);
        // The name without its last digit is still a prefix of the listed one, so a search by
        // prefix would wrongly find it.
        EXPECT_FALSE(LobbyController::HasOnlineRoom(room.substr(0, room.size() - 1))) << "names match whole";
    });

    // The host is the one player in the room, so its leaving closes the room. The watcher must
    // then drop the entry from the list it keeps.
    rig_.On(host, [] { LobbyController::Disconnect(true, false); });
    EXPECT_TRUE(rig_.StepUntil([&] { return !listed(); }, 600)) << "a room gone from the list is dropped";
    rig_.On(watcher, [] { EXPECT_EQ(LobbyController::CountOfOnlineRooms(), 0); });
}

TEST_F(LobbyRoomListTest, AQuietRegionSwitchReconnectsOnlyForAListedOtherRegion) {
    InLobby();
    // "mars" is not in the region list and "eu" is the region in use. Neither call may start a
    // switch, and the 30 frames give a wrong one time to reach the log.
    LobbyController::SetRegionSilent("mars");
    LobbyController::SetRegionSilent("eu");
    rig_.StepFrames(30);
    EXPECT_EQ(Count(rig_.LogOf(0), "Leaving the room service"), 0u) << "unlisted or current: no switch";

    // Unlike SetRegionSilent("eu") above, the reset does reconnect, even though the best region
    // turns out to be "eu" again.
    LobbyController::ResetRegionSilent();
    // The lobby has to be left first. Without this wait the next one would succeed at once on the
    // old connection.
    ASSERT_TRUE(rig_.StepUntil([] { return !Rooms().InLobby(); }, 200));
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 600)) << rig_.LogOf(0);
    EXPECT_EQ(LobbyController::GetCurrentRegion(), "eu") << "the best region";
    EXPECT_EQ(Count(rig_.LogOf(0), "Leaving the room service"), 1u);
}

TEST_F(LobbyRoomListTest, OnlyObjectsMadeOverTheNetworkAreNetworkObjects) {
    InLobby();
    LobbyController::CreateRoom(LobbyController::GetRoomName(1));
    // The player appears some steps after the room is made, so its presence is what the test waits
    // for.
    ASSERT_TRUE(rig_.StepUntil([] { return Player::Instance() != nullptr; }, 600)) << rig_.LogOf(0);
    EXPECT_TRUE(LobbyController::IsNetworkGO(&Player::Instance()->gameObject()));
    // The controller's object belongs to this game alone and was not made over the network. A null
    // object is answered with false as well.
    EXPECT_FALSE(LobbyController::IsNetworkGO(&LobbyController::Instance()->gameObject()));
    EXPECT_FALSE(LobbyController::IsNetworkGO(nullptr));
}

}  // namespace
}  // namespace network_test
