// What a joiner receives stays within the message limit however large the room has grown.
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::NetValue;

class LargeRoom : public NetTest {};

TEST_P(LargeRoom, ALateJoinerReceivesEveryOneOfAThousandObjects) {
    constexpr int kObjects = 1000;
    Peer& host = InRoom("host", "raft");
    // Each object carries its index as instantiation data, so the joiner's copy can be matched to
    // the one the host made.
    for (int i = 0; i < kObjects; ++i)
        ASSERT_NE(host.service().Instantiate("NetCube", engine::Vector3(static_cast<float>(i), 0, 0),
                                             engine::kIdentityRotation, 0, {NetValue(int32_t{i})}),
                  nullptr);
    // Gives the host's messages frames in which to reach the server before the newcomer joins.
    StepFrames(5);

    // InRoom returns once the service reports being inside, and no frame is stepped afterwards.
    // The objects must therefore be present by then, not trickle in later.
    Peer& late = InRoom("late", "raft");
    ASSERT_TRUE(late.service().InRoom());
    int found = 0;
    for (int i = 1; i <= kObjects; ++i) {
        // The host is actor 1, so its view ids begin at kViewIdsPerActor + 1. That first id
        // belongs to the object made with index 0, hence the comparison with i - 1.
        const engine::NetworkView* view = late.service().FindView(engine::protocol::kViewIdsPerActor + i);
        if (!view) continue;
        ++found;
        EXPECT_EQ(*view->instantiationData().at(0).As<int32_t>(), i - 1);
    }
    EXPECT_EQ(found, kObjects);
    EXPECT_TRUE(late.log.Has("JoinedRoom"));
}

TEST_P(LargeRoom, PlayersWithLargePropertiesStillLetANewcomerIn) {
    // Parentheses matter here: this is 30000 bytes of value 7, not a list of two. Two players
    // together bring 60000 bytes of properties.
    const engine::Bytes bulk(30000, 7);
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    for (Peer* peer : {&host, &guest})
        ASSERT_TRUE(peer->service().SetLocalPlayerProperties({{"bulk", NetValue(bulk)}}));
    // The host hears of its own change and of the guest's. Waiting for both makes sure the server
    // has the two large sets before the newcomer asks to enter.
    ASSERT_TRUE(StepUntil([&] { return host.log.playerChanges.size() == 2; }));

    Peer& newcomer = InRoom("newcomer", "raft");
    ASSERT_TRUE(newcomer.service().InRoom());
    const engine::Room& room = *newcomer.service().currentRoom();
    ASSERT_EQ(room.playerCount(), 3);
    for (int32_t actor : {1, 2})
        EXPECT_EQ(*room.GetPlayer(actor)->customProperties.at("bulk").As<engine::Bytes>(), bulk);
}

TEST_P(LargeRoom, TheExpectedUsersListIsBounded) {
    std::vector<std::string> party;
    // Fills the list exactly to its limit, so a single further name is too many.
    for (size_t i = 0; i < engine::protocol::kMaxExpectedUsers; ++i)
        party.push_back("friend-" + std::to_string(i));
    Peer& leader = Connected("leader");
    ASSERT_TRUE(leader.service().CreateRoom("match", {}, {}, party));
    ASSERT_TRUE(StepUntil([&] { return leader.service().InRoom(); }));

    Peer& another = Connected("another");
    ASSERT_TRUE(another.service().JoinRoom("match", {"one-more"}));
    ASSERT_TRUE(StepUntil([&] { return another.log.Has("JoinRoomFailed 6"); })) << "the list is full";
    // The refused join leaves the client connected, so it can try again. This name is already on
    // the list and adds nothing, so the size stays at the limit.
    ASSERT_TRUE(another.service().JoinRoom("match", {party.front()}));
    ASSERT_TRUE(StepUntil([&] { return another.service().InRoom(); })) << "no new name: room enough";
    EXPECT_EQ(another.service().currentRoom()->expectedUsers().size(), engine::protocol::kMaxExpectedUsers);
}

TEST_P(LargeRoom, ALookupOfTheMostFriendsInLongNamedRoomsArrivesWhole) {
    const std::string online(100, 'a');
    const std::string room(200, 'r');
    InRoom(online, room);
    Peer& asker = Connected("asker");
    // The same online user is asked for in every slot, so each answer repeats the 200-character
    // room name and the reply grows as large as the lookup limit lets it. Duplicates are answered
    // one by one.
    const std::vector<std::string> ids(engine::protocol::kMaxFriendsPerLookup, online);
    ASSERT_TRUE(asker.service().FindFriends(ids));
    ASSERT_TRUE(StepUntil([&] { return !asker.log.friends.empty(); }));
    // CallbackLog replaces `friends` at each callback, so a list handed over in pieces would show
    // up here with too few entries.
    ASSERT_EQ(asker.log.friends.size(), ids.size()) << "one answer, though it travels in parts";
    EXPECT_TRUE(asker.log.friends.back().isOnline);
    EXPECT_EQ(asker.log.friends.back().room, room);
}

// Each test runs once per backend, with BackendName supplying the last part of the test's name,
// such as "UdpThread".
INSTANTIATE_TEST_SUITE_P(Backends, LargeRoom,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread,
                                           BackendKind::UdpProcess),
                         BackendName);

}  // namespace
}  // namespace net_testing
