// Probes of the UDP room server on 127.0.0.1 with small limits: idle connections that fill it,
// and a flooding member among well-behaved ones. Each wait is bounded.
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::NetValue;

// The tests connect from one machine, so the limit per address equals the limit on peers; were it
// lower, it could be reached before the server is full. The short handshake timeout keeps the wait
// for silent connections brief.
engine::RoomServerSettings SmallServer() {
    engine::RoomServerSettings settings;
    settings.handshakeTimeoutMs = 300;
    settings.maxPeers = 6;
    settings.maxPerAddress = 6;
    settings.maxMessagesPerSecond = 100;
    settings.messageBurst = 100;
    return settings;
}

class ServerProbe : public NetTest {
protected:
    void SetUp() override { backend_ = MakeBackend(BackendKind::UdpThread, SmallServer()); }
    // The peer is only added and configured here. Tests call Connect themselves, because the first
    // answer they expect may be a refusal.
    Peer& Direct(const std::string& userId) {
        Peer& peer = AddPeer(userId);
        peer.service().settings().fixedRegion = "eu";
        return peer;
    }
};

TEST_F(ServerProbe, IdleConnectionsFillTheServerOnlyUntilTheirHelloIsOverdue) {
    std::vector<std::unique_ptr<engine::Connection>> idle;
    // These are bare connections from the backend's connector, with no service behind them to say
    // hello, and they take all 6 places.
    for (size_t i = 0; i < SmallServer().maxPeers; ++i)
        idle.push_back(backend_->connector()->Open(backend_->regions().front().endpoint));
    auto allIdle = [&](engine::ConnectionStatus status) {
        return std::all_of(idle.begin(), idle.end(), [&](const auto& connection) {
            // The messages are thrown away, as only the status counts. The search stops at the
            // first connection with another status, so the later ones are read in a later pass of
            // StepUntil.
            connection->Receive();
            return connection->status() == status;
        });
    };
    ASSERT_TRUE(StepUntil([&] { return allIdle(engine::ConnectionStatus::Open); }));

    Peer& player = Direct("ana");
    ASSERT_EQ(player.service().Connect(), engine::ConnectAnswer::Started);
    // This relies on the attempt reaching the server within the 300 ms in which the silent
    // connections still hold their places.
    ASSERT_TRUE(StepUntil([&] { return player.log.Has("Disconnected DisconnectByServer"); }));
    EXPECT_TRUE(player.app().log().Contains("the server is full", engine::LogLevel::Error));

    ASSERT_TRUE(StepUntil([&] { return allIdle(engine::ConnectionStatus::Closed); })) << "no hello in time";
    // The same peer tries again, so the earlier refusal must not have left it unable to connect.
    ASSERT_EQ(player.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return player.service().IsConnectedAndReady(); }));
    ASSERT_TRUE(player.service().JoinOrCreateRoom("raft", {}));
    ASSERT_TRUE(StepUntil([&] { return player.service().InRoom(); }));
}

TEST_F(ServerProbe, AFloodingMemberIsThrottledWhileTheOthersAreServed) {
    Peer& host = InRoom("host", "raft");
    Peer& flooder = InRoom("flooder", "raft");
    Peer& calm = InRoom("calm", "raft");
    // Waiting for the full room means that no event is sent before the last member is in.
    ASSERT_TRUE(StepUntil([&] { return host.service().currentRoom()->playerCount() == 3; }));
    auto eventsFrom = [](const Peer& receiver, int32_t sender) {
        return std::count_if(receiver.log.events.begin(), receiver.log.events.end(),
                             [&](const engine::EventData& event) { return event.sender == sender; });
    };

    // The burst of 1000 is ten times the allowance of 100 messages, which then refills at 100 a
    // second.
    for (int32_t i = 0; i < 1000; ++i) ASSERT_TRUE(flooder.service().RaiseEvent(1, {NetValue(i)}));
    for (int32_t i = 0; i < 5; ++i) ASSERT_TRUE(calm.service().RaiseEvent(2, {NetValue(i)}));
    // The calm member is actor 3 and counts its own events too, since they come back to the
    // sender.
    ASSERT_TRUE(StepUntil([&] { return eventsFrom(host, 3) == 5 && eventsFrom(calm, 3) == 5; }));
    // Further frames let late events of the flood arrive; without them the upper bound could pass
    // too early.
    StepFrames(20);
    EXPECT_GE(eventsFrom(host, 2), 50);
    EXPECT_LT(eventsFrom(host, 2), 500) << "most of the flood was dropped at the server";

    ASSERT_TRUE(host.service().LeaveRoom());
    // Actor 2 is the flooder, so this also shows that it was throttled but kept its place in the
    // room.
    ASSERT_TRUE(StepUntil([&] {
        return calm.log.Has("MasterSwitched 2") && flooder.log.Has("MasterSwitched 2");
    })) << "the hand-over reaches everyone";
}

}  // namespace
}  // namespace net_testing
