// The room's player registries of booted games in a PvP match room of the rig's loopback room:
// held places of users who left, names kept after a leave and the experience-booster aggregate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/NetUserId.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using engine::NetValue;
using testing_support::BootedRoomRig;

// Brings several booted games into one match room and checks what the registries of a game still
// in the room make of the others' properties and leaves. Games are entered one after another, and
// On runs code inside a chosen game. Changes reach the other games only after some steps, so
// nearly every check waits for a visible sign first.
class RoomRegistriesTest : public ::testing::Test {
protected:
    // `count` booted games in the match room "DM1_1" of the PvP lobby, the first its master.
    void MeetInMatchRoom(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            rig_.AddGame();
            LobbyController::Connect("eu");
            // Joining a room needs the lobby, so each game has to arrive there before it asks for
            // the match room.
            ASSERT_TRUE(rig_.StepUntil([&] { return rig_.On(i, [] { return Rooms().InLobby(); }); }, 200));
            engine::RoomOptions options;
            // The registries are asked by user id below, so the room is opened with the ids
            // published.
            options.publishUserId = true;
            rig_.On(i, [&] { Rooms().JoinOrCreateRoom("DM1_1", options, LobbyController::PVP_LOBBY_NAME); });
            ASSERT_TRUE(rig_.StepUntil([&] { return rig_.On(i, [] { return Rooms().InRoom(); }); }, 200));
        }
        // A game being in the room does not yet mean that the others have heard of it, so the full
        // count is awaited as well.
        ASSERT_TRUE(
            rig_.StepUntil([&] { return Rooms().currentRoom()->playerCount() == static_cast<int>(count); }));
        EXPECT_TRUE(LobbyController::IsPvPRoom());
    }
    std::string UserOf(size_t game) {
        return rig_.On(game, [] { return NetUserId(); });
    }
    void Publish(size_t game, const engine::Properties& properties) {
        rig_.On(game, [&] { Rooms().SetLocalPlayerProperties(properties); });
    }

    BootedRoomRig rig_;
};

TEST_F(RoomRegistriesTest, AUserWhoLeftAMatchIsExpectedFor40SecondsAndKeepsItsName) {
    MeetInMatchRoom(2);
    // Read while the guest is still in the room, since its id is the key for every later question
    // about it.
    const std::string guest = UserOf(1);
    // The name is raw bytes: C3 A9 is a valid two-byte UTF-8 letter and stays, while FF can never
    // occur in UTF-8 and becomes EF BF BD, the replacement character. The b tags are removed.
    Publish(1, {{"NickName",
                 NetValue(engine::Bytes{'<', 'b', '>', 'B', 'o', 0xC3, 0xA9, 0xFF, '<', '/', 'b', '>'})}});
    // The name must be known before the guest leaves, or there would be nothing to keep.
    ASSERT_TRUE(rig_.StepUntil([&] { return !NetPlayersManager::GetNickName(guest).empty(); }));
    rig_.On(1, [] { Rooms().LeaveRoom(); });
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().currentRoom()->playerCount() == 1; }));
    EXPECT_EQ(NetPlayersManager::GetNickName(guest), "Bo\xC3\xA9\xEF\xBF\xBD")
        << "the name outlives the leave, its bad byte replaced and its markup dropped";
    ASSERT_TRUE(rig_.StepUntil([&] { return Rooms().currentRoom()->expectedUsers() == std::vector{guest}; }));

    NetPlayersManager& registry = *NetPlayersManager::Instance();
    // Taken a few steps after the leave itself, so the checks at 39 and 41 seconds keep a margin
    // on both sides of the 40.
    const float leftAt = engine::App::Current().time().time();
    ASSERT_TRUE(rig_.StepUntil([&] { return engine::App::Current().time().time() - leftAt >= 39.0f; }, 2000));
    EXPECT_TRUE(registry.GetUnreservedDisconnectedPlayers().empty()) << "at 39 s the place is still held";
    EXPECT_EQ(LobbyController::Instance()->timerDisconnect(), 0.0f)
        << "alone in a PvP room, but never timed out";
    // Refreshing the list during the hold must not give the place away, so the guest is still
    // expected afterwards.
    registry.UpdateExpectedUsers();
    rig_.StepFrames(5);
    EXPECT_EQ(Rooms().currentRoom()->expectedUsers(), std::vector{guest});
    ASSERT_TRUE(rig_.StepUntil([&] { return engine::App::Current().time().time() - leftAt >= 41.0f; }, 200));
    // Past 40 seconds the same user is reported as no longer reserved.
    EXPECT_EQ(registry.GetUnreservedDisconnectedPlayers(), std::vector{guest});
}

TEST_F(RoomRegistriesTest, TheBoosterAggregateTakesTheLargestMultiplierAndItsLatestExpiry) {
    MeetInMatchRoom(3);
    const TorvanePlayerManager& registry = *TorvanePlayerManager::Instance();
    EXPECT_EQ(registry.GetMaxExpMultiplayer(), 0);
    // Both guests have the multiplier 2, so the expiry decides: of 1000 and 2000 the later one is
    // taken.
    Publish(1, {{"expBoostExpiredMult", NetValue(int32_t{2})}, {"expBoostExpired", NetValue(int64_t{1000})}});
    Publish(2, {{"expBoostExpiredMult", NetValue(int32_t{2})}, {"expBoostExpired", NetValue(int64_t{2000})}});
    ASSERT_TRUE(rig_.StepUntil([&] { return registry.GetMaxExpBoostersExpired() == 2000; }));
    EXPECT_EQ(registry.GetMaxExpMultiplayer(), 2);
    Publish(0, {{"expBoostExpiredMult", NetValue(int32_t{9})}});
    // Nothing is expected to change, so there is no sign to wait for; ten frames give the property
    // time to arrive.
    rig_.StepFrames(10);
    EXPECT_EQ(registry.GetMaxExpMultiplayer(), 2) << "a multiplier without an expiry is ignored";
    rig_.On(2, [] { Rooms().LeaveRoom(); });
    // With the holder of the 2000 gone, the aggregate falls back to the other guest's 1000, and
    // the multiplier stays 2.
    ASSERT_TRUE(rig_.StepUntil([&] { return registry.GetMaxExpBoostersExpired() == 1000; }));
    EXPECT_EQ(registry.GetMaxExpMultiplayer(), 2);
    Publish(1,
            {{"expBoostExpiredMult", NetValue(int32_t{50})}, {"expBoostExpired", NetValue(int64_t{5000})}});
    // The new expiry of 5000 shows that the update has arrived, so the multiplier checked next is
    // not simply read too early.
    ASSERT_TRUE(rig_.StepUntil([&] { return registry.GetMaxExpBoostersExpired() == 5000; }));
    EXPECT_EQ(registry.GetMaxExpMultiplayer(), 2) << "a multiplier outside 1 to 5 is ignored";
}

}  // namespace
}  // namespace network_test
