/*
 * Checks how a hub client joins, loses and regains its connection. Being connected means that the
 * server has accepted the join, so a client with an open socket and a refused join counts as not
 * connected. After each accepted join the raft is rebuilt from the server's list, which replaces
 * whatever the client had. Since the server runs as a process of its own, the tests step the games
 * until a state is reached and then check the log and the live pieces.
 */
#include <gtest/gtest.h>

#include "HubPeer.hpp"

namespace network_test {
namespace {

// Unlike the buildings tests, nothing is connected here, so each test chooses the room and the
// moment to connect.
class HubConnectionTest : public HubTest {};

TEST_F(HubConnectionTest, ALostConnectionComesBackByItselfAndTheRaftIsRebuiltFromTheList) {
    ConnectBoth();
    ASSERT_TRUE(StepUntil([&] { return a_->Piece(0) != nullptr; }));
    BasePoolingBuilding& shared = a_->Place(BuildItemId::Floor, {3.0f, 1.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shared.id == 50000; }));

    // Kept because the server object is about to be destroyed. The new server must listen on the
    // same port for the client to find it again.
    const uint16_t port = server_->port();
    server_.reset();
    ASSERT_TRUE(StepUntil([&] { return !a_->network().isConnected(); }));
    EXPECT_TRUE(a_->Logged("On Disconnect"));
    // Placed while away: its answer never comes.
    BasePoolingBuilding& unanswered = a_->Place(BuildItemId::Floor, {-3.0f, 1.0f, 0.0f});
    const int32_t unansweredId = unanswered.id;
    ASSERT_NE(a_->Piece(unansweredId), nullptr);

    server_ = std::make_unique<testing_support::HubServerProcess>(port);  // a fresh room
    // Being connected is not enough to wait for, as the list arrives after the join. One live
    // piece means that the starting floor is back and that both placed floors are gone, since the
    // fresh room knows neither of them.
    ASSERT_TRUE(StepUntil([&] { return a_->network().isConnected() && a_->LivePieces() == 1; })) << a_->Log();
    EXPECT_NE(a_->Piece(0), nullptr);
    EXPECT_EQ(a_->Piece(50000), nullptr) << "the raft is the server's list";
    EXPECT_EQ(a_->Piece(unansweredId), nullptr) << "the unanswered piece went back to the pool first";
    const std::string log = a_->Log();
    // Equal positions from find and rfind mean that the text occurs no more than once, different
    // ones that it occurs at least twice. So there was one Connect call but more than one join.
    EXPECT_EQ(log.find("Connecting to "), log.rfind("Connecting to ")) << "the client came back by itself";
    EXPECT_NE(log.find("Joined to room testRoom: True"), log.rfind("Joined to room testRoom: True"));
}

TEST_F(HubConnectionTest, AJoinAnsweredFalseRaisesTheEventButSendsNothing) {
    a_->network().roomToJoin = "no spaces allowed";
    const size_t piecesBefore = a_->LivePieces();
    int raised = 0;
    a_->network().onConnected().Subscribe([&] { ++raised; });
    a_->network().Connect();
    // B joins normally to act as a witness: had A sent its positions, B would have a phantom for
    // it.
    b_->network().Connect();
    ASSERT_TRUE(StepUntil([&] { return raised == 1 && b_->network().isConnected(); })) << a_->Log();
    EXPECT_TRUE(a_->Logged("Joined to room no spaces allowed: False"));
    EXPECT_FALSE(a_->network().isConnected());
    EXPECT_TRUE(a_->network().networkId()) << "the socket itself is open";
    StepFrames(60);
    EXPECT_EQ(a_->LivePieces(), piecesBefore) << "no list was asked for";
    a_->app();
    EXPECT_TRUE(a_->phantoms().phantoms.empty()) << "positions are not listened to";
    b_->app();
    EXPECT_TRUE(b_->phantoms().phantoms.empty()) << "A's positions were never sent";

    bool answered = false;
    // Turns true only if the callback has run and was given no statistics. It is checked without
    // stepping a frame, so the answer must come within the call.
    a_->network().GetServerStat([&](const std::optional<z_ServerStatResponse>& stat) { answered = !stat; });
    EXPECT_TRUE(answered) << "without a join the statistics are none at once";
}

TEST_F(HubConnectionTest, ConnectingTwiceWarnsAndARefusedAddressConnectsNothing) {
    ConnectBoth();
    a_->network().Connect();
    EXPECT_TRUE(a_->Logged("Already connected", engine::LogLevel::Warning));
    EXPECT_TRUE(a_->network().isConnected());

    std::optional<z_ServerStatResponse> stat;
    a_->network().GetServerStat([&](const std::optional<z_ServerStatResponse>& answer) { stat = answer; });
    // With a join in place the answer comes from the server, so frames are needed before it is
    // there. Both games have joined, hence the count of 2.
    ASSERT_TRUE(StepUntil([&] { return stat.has_value(); }));
    EXPECT_EQ(stat->roomPlayerCount, 2);

    // Disconnecting first lets the next Connect get as far as checking the address, instead of
    // ending at the warning about an existing connection.
    b_->network().Disconnect();
    b_->network().urlRemote = "http://hub.example.com:3001";
    b_->network().Connect();
    EXPECT_TRUE(b_->Logged("is refused", engine::LogLevel::Error));
    EXPECT_FALSE(b_->network().networkId());
}

}  // namespace
}  // namespace network_test
