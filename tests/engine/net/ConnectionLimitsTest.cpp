// Connections that never say hello, too many from one address, or more than the server serves.
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::ConnectionStatus;
using namespace engine::protocol;

// A raw connection that never says hello.
struct Idle {
    std::unique_ptr<engine::Connection> connection;
    // Messages are kept after they are read, so the closing reason can still be looked up once the
    // connection has closed.
    std::vector<engine::Bytes> arrived;

    // Nothing else reads a raw connection, so ClosingReason sees only what earlier calls to this
    // have collected.
    void Poll() {
        for (auto& message : connection->Receive()) arrived.push_back(std::move(message));
    }
    // The reason of the server's closing message, or "" when none came.
    std::string ClosingReason() const {
        for (const auto& message : arrived)
            if (ReadOp(message) == Op::Closing) return Decode<Closing>(message).reason;
        return {};
    }
};

// The in-process service with a clock the test moves, so the handshake time-out is exact.
engine::RoomServerSettings LimitedSettings(const uint32_t& now) {
    engine::RoomServerSettings settings;
    // The clock reads the caller's variable at each call, so changing that variable moves the
    // server's time.
    settings.clock = [&now] { return now; };
    settings.log = [](engine::LogLevel, const std::string&) {};
    settings.handshakeTimeoutMs = 2000;
    // With 8 peers in all and 3 per address, a handful of connections is enough to reach both
    // limits.
    settings.maxPeers = 8;
    settings.maxPerAddress = 3;
    return settings;
}

class ConnectionLimits : public NetTest {
protected:
    void SetUp() override {
        auto backend = std::make_unique<LoopbackBackend>(LimitedSettings(now_));
        // The plain pointer is taken before the move because backend_ is used through its base
        // type; it does not own the back end.
        loopback_ = backend.get();
        backend_ = std::move(backend);
    }
    Idle OpenFrom(const std::string& address) {
        return Idle{loopback_->network().OpenFrom("eu-server", address), {}};
    }
    // Reads the raw connections on each step before testing the condition, so a closing message is
    // collected as soon as it can be. The pointers must stay valid until it returns.
    bool PollUntil(std::vector<Idle*> idle, const std::function<bool()>& done) {
        return StepUntil([&] {
            for (Idle* connection : idle) connection->Poll();
            return done();
        });
    }

    uint32_t now_ = 1000;
    LoopbackBackend* loopback_ = nullptr;
};

TEST_F(ConnectionLimits, OneAddressHoldingItsConnectionsIdleLocksNobodyOut) {
    std::vector<Idle> attacker;
    // Three connections use up this address's share, so the fourth is the one turned away.
    for (int i = 0; i < 3; ++i) attacker.push_back(OpenFrom("10.6.6.6"));
    Idle extra = OpenFrom("10.6.6.6");
    ASSERT_TRUE(PollUntil({&extra}, [&] { return extra.connection->status() == ConnectionStatus::Closed; }));
    EXPECT_EQ(extra.ClosingReason(), "too many connections from one address");

    std::vector<Peer*> players;
    for (const char* name : {"ana", "bo", "cy", "di"}) players.push_back(&InRoom(name, "raft"));
    ASSERT_TRUE(StepUntil([&] { return players[0]->service().currentRoom()->playerCount() == 4; }));

    // Three idle connections, four players and this one make eight, which is the whole server; the
    // next peer has to be refused.
    Idle overflow = OpenFrom("10.7.7.7");
    Peer& late = AddPeer("late");
    late.service().settings().fixedRegion = "eu";  // no region ping, which would be refused first
    ASSERT_EQ(late.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(PollUntil({&overflow}, [&] { return late.log.Has("Disconnected DisconnectByServer"); }))
        << "the ninth connection is past the peer limit";
    EXPECT_TRUE(late.app().log().Contains("the server is full", engine::LogLevel::Error));

    // The clock goes from 1000 to 2999, one millisecond short of the time-out for connections
    // opened at 1000.
    now_ += 1999;
    StepFrames(2);
    for (Idle& idle : attacker) {
        idle.Poll();
        EXPECT_EQ(idle.connection->status(), ConnectionStatus::Open) << "the hello is not overdue yet";
    }
    // At 3000 exactly 2000 ms have passed, and that already counts as overdue.
    now_ += 1;
    std::vector<Idle*> watched = {&overflow};
    for (Idle& idle : attacker) watched.push_back(&idle);
    ASSERT_TRUE(PollUntil(watched, [&] {
        return std::all_of(watched.begin(), watched.end(),
                           [](Idle* idle) { return idle->connection->status() == ConnectionStatus::Closed; });
    }));
    EXPECT_EQ(attacker.front().ClosingReason(), "no hello within 2000 ms");
    for (Peer* player : players) EXPECT_TRUE(player->service().InRoom()) << "welcomed players stay";

    // The four closed connections have given back their places, so the peer refused earlier gets
    // in on the same service object.
    ASSERT_EQ(late.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return late.service().IsConnectedAndReady(); }))
        << "the slots are free again";
}

}  // namespace
}  // namespace net_testing
