// A client that sends too much is throttled, then disconnected; the server's warnings about one
// peer are held back with a count.
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::NetValue;

// The in-process service with a clock the test moves and the server's warnings kept.
engine::RoomServerSettings FloodSettings(const uint32_t& now, std::vector<std::string>& log) {
    // The clock and the log capture references, so moving `now` moves the server's time and its
    // warnings land in the caller's vector. Both must outlive the server; NetTest::TearDown resets
    // the backend while the fixture's members still exist.
    engine::RoomServerSettings settings;
    settings.clock = [&now] { return now; };
    settings.log = [&log](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) log.push_back(line);
    };
    settings.maxMessagesPerSecond = 10;
    settings.messageBurst = 10;
    settings.floodSecondsToDisconnect = 3;
    return settings;
}

// SetUp replaces the base version, which reads GetParam(), so these tests can run as TEST_F
// without a parameter.
class Flood : public NetTest {
protected:
    void SetUp() override {
        auto backend = std::make_unique<LoopbackBackend>(FloodSettings(now_, serverLog_));
        // The plain pointer is taken before ownership moves to `backend_`, because the Backend
        // interface has no network() through which to open connections from a chosen address.
        loopback_ = backend.get();
        backend_ = std::move(backend);
    }
    size_t Warnings(const std::string& part) const {
        return static_cast<size_t>(
            std::count_if(serverLog_.begin(), serverLog_.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // Events from `sender` that `receiver` got.
    static size_t EventsFrom(const Peer& receiver, int32_t sender) {
        return static_cast<size_t>(
            std::count_if(receiver.log.events.begin(), receiver.log.events.end(),
                          [&](const engine::EventData& event) { return event.sender == sender; }));
    }
    void Burst(Peer& peer, int events) {
        // RaiseEvent reports success even for events the server later drops. The server's clock
        // stands still during the burst, so nothing is refilled between the events.
        for (int i = 0; i < events; ++i) ASSERT_TRUE(peer.service().RaiseEvent(1, {NetValue(int32_t{i})}));
        StepFrames(2);
    }

    // Milliseconds: adding 1000 is one second for the server.
    uint32_t now_ = 1000;
    std::vector<std::string> serverLog_;
    LoopbackBackend* loopback_ = nullptr;
};

TEST_F(Flood, AFloodingClientIsThrottledThenDisconnectedWhileOthersCarryOn) {
    Peer& host = InRoom("host", "raft");
    Peer& flooder = InRoom("flooder", "raft");
    now_ += 1000;  // both buckets full again after the joins

    Burst(flooder, 50);
    // Actor numbers follow the order of joining: host is 1, flooder is 2. Of 50 events 10 pass and
    // 40 are dropped; those 40 give 3 logged warnings and 37 held back, the count expected further
    // down.
    EXPECT_EQ(EventsFrom(host, 2), 10u) << "the burst allowance passes, the rest is dropped";
    EXPECT_EQ(Warnings("over its rate limit"), 3u) << "the warnings about one peer are held back";
    ASSERT_TRUE(host.service().RaiseEvent(2, {}));
    StepFrames(2);
    EXPECT_EQ(EventsFrom(flooder, 1), 1u) << "a well-behaved member is not throttled";

    // Ten seconds at 10 messages each would earn 100, but the bucket holds only 10, so the host's
    // total rises from 10 to 20.
    now_ += 10000;
    Burst(flooder, 50);
    EXPECT_EQ(EventsFrom(host, 2), 20u);
    EXPECT_EQ(Warnings("(37 similar warnings suppressed)"), 1u);

    // The burst after the ten-second jump was the first flooding second. These two bursts, one
    // second apart, are the second and third, which reaches `floodSecondsToDisconnect`.
    for (int second = 0; second < 2; ++second) {
        now_ += 1000;
        Burst(flooder, 50);
    }
    ASSERT_TRUE(StepUntil([&] { return flooder.log.Has("Disconnected DisconnectByServer"); }))
        << "dropped messages in three seconds running";
    EXPECT_TRUE(flooder.app().log().Contains("too many messages for too long", engine::LogLevel::Error));
    ASSERT_TRUE(StepUntil([&] { return host.log.Has("PlayerLeft 2"); }));
    EXPECT_TRUE(host.service().InRoom());
}

TEST_F(Flood, RepeatedMalformedMessagesAreLoggedWithACount) {
    Peer& host = InRoom("host", "raft");
    std::unique_ptr<engine::Connection> raw =
        backend_->connector()->Open(backend_->regions().front().endpoint);
    // No frame is stepped between sending and checking, so the warnings must be logged by the time
    // Send returns. Eight bad messages give 3 lines and 5 held back.
    for (int i = 0; i < 8; ++i) raw->Send({0xFF}, engine::Delivery::Reliable);
    EXPECT_EQ(Warnings("malformed message"), 3u);
    now_ += 10000;
    raw->Send({0xFE}, engine::Delivery::Reliable);
    EXPECT_EQ(Warnings("(5 similar warnings suppressed)"), 1u);
    EXPECT_TRUE(host.service().IsConnected());
}

TEST_F(Flood, RefusedConnectionsFromOneAddressAreLoggedWithACount) {
    const size_t cap = engine::RoomServerSettings{}.maxPerAddress;
    std::vector<std::unique_ptr<engine::Connection>> connections;
    // Ten attempts go past the cap, giving 3 logged refusals and 7 held back. The vector keeps the
    // opened connections alive for the rest of the test.
    for (size_t i = 0; i < cap + 10; ++i)
        connections.push_back(loopback_->network().OpenFrom("eu-server", "10.6.6.6"));
    EXPECT_EQ(Warnings("too many connections from one address"), 3u);
    now_ += 10000;
    // The address is still at its cap, so this refusal is the one whose warning follows the pause
    // and brings the count.
    connections.push_back(loopback_->network().OpenFrom("eu-server", "10.6.6.6"));
    EXPECT_EQ(Warnings("(7 similar warnings suppressed)"), 1u);
}

}  // namespace
}  // namespace net_testing
