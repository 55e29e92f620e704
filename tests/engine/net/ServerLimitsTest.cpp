// The room server's lines about hostile or careless connections are held back per peer and per
// kind with a count; a flood is measured over a sliding window; a full server makes room for a
// newcomer by closing its oldest silent connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/Protocol.hpp"

namespace net_testing {
namespace {

using namespace engine::protocol;

struct Line {
    engine::LogLevel level;
    std::string text;
};

// One loopback server with a clock the test moves and its log kept.
class ServerLimits : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RoomServerSettings settings;
        settings.clock = [this] { return now_; };
        settings.log = [this](engine::LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        };
        settings.handshakeTimeoutMs = 2000;
        settings.maxPeers = 4;
        settings.maxMessagesPerSecond = 100;
        settings.messageBurst = 100;
        settings.floodSecondsToDisconnect = 5;
        settings.verifier = [](const engine::AuthRequest& request) {
            engine::AuthAnswer answer;
            answer.accepted = request.parameters == "good";
            answer.message = "bad token signature";
            return answer;
        };
        network_.AddServer("eu-server", std::move(settings));
    }

    std::unique_ptr<engine::Connection> Open(const std::string& address) {
        return network_.OpenFrom("eu-server", address);
    }
    static void SayHello(engine::Connection& connection, const std::string& userId,
                         const std::string& token) {
        Hello hello;
        hello.userId = userId;
        hello.authParameters = token;
        connection.Send(Encode(hello), engine::Delivery::Reliable);
    }
    // The reason of the server's closing message, or "" when none came.
    static std::string ClosingReason(engine::Connection& connection) {
        for (const auto& message : connection.Receive())
            if (ReadOp(message) == Op::Closing) return Decode<Closing>(message).reason;
        return {};
    }
    size_t Lines(const std::string& part) const {
        return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.text.find(part) != std::string::npos;
        }));
    }
    void Tick() { network_.FindServer("eu-server")->Tick(); }

    uint32_t now_ = 1000;
    std::vector<Line> lines_;
    engine::LoopbackNetwork network_;
};

TEST_F(ServerLimits, RetriedHellosAreLoggedAFewTimesAndCountedWhenThePeerGoes) {
    auto retrying = Open("10.1.1.1");
    for (int i = 0; i < 40; ++i) SayHello(*retrying, "mallory", "forged");
    EXPECT_EQ(Lines("bad token signature"), 3u) << "one peer, one kind";
    auto other = Open("10.1.1.2");
    SayHello(*other, "eve", "forged");
    EXPECT_EQ(Lines("bad token signature"), 4u) << "another peer is logged on its own";

    retrying->Close();
    EXPECT_EQ(Lines("held back 37 lines about peer 1, which has gone"), 1u);
    other->Close();
    EXPECT_EQ(Lines("held back"), 1u) << "nothing was held back about the other peer";
}

TEST_F(ServerLimits, SilentConnectionsAreLoggedAFewTimesWithTheCountInTheNextLine) {
    std::vector<std::unique_ptr<engine::Connection>> idle;
    for (int i = 0; i < 4; ++i) idle.push_back(Open("10.2.2." + std::to_string(i)));
    now_ += 2000;
    Tick();
    EXPECT_EQ(Lines("no hello in time"), 3u);
    idle.clear();
    for (int i = 0; i < 2; ++i) idle.push_back(Open("10.3.3." + std::to_string(i)));
    now_ += 10000;
    Tick();
    EXPECT_EQ(Lines("no hello in time"), 5u);
    EXPECT_EQ(Lines("(1 similar warnings suppressed)"), 1u);
}

TEST_F(ServerLimits, AFloodIsMeasuredOverASlidingWindowNotCalendarSeconds) {
    // Each case floods from a point within its second, in steps of 200 ms, each step more than the
    // bucket refills, so messages are dropped from the first step on.
    for (const uint32_t start : {10000u, 20800u}) {
        SCOPED_TRACE(start);
        now_ = start;
        auto flooder = Open("10.4.4.4");
        SayHello(*flooder, "flooder" + std::to_string(start), "good");
        uint32_t disconnectedAfter = 0;
        for (uint32_t elapsed = 0; elapsed <= 6000 && disconnectedAfter == 0; elapsed += 200) {
            now_ = start + elapsed;
            for (int i = 0; i < 120; ++i) flooder->Send(Encode(Ping{0}), engine::Delivery::Reliable);
            if (!ClosingReason(*flooder).empty()) disconnectedAfter = elapsed;
        }
        EXPECT_EQ(disconnectedAfter, 4000u) << "drops from the first to the last second of five";
    }
}

TEST_F(ServerLimits, AFullServerClosesItsOldestSilentConnectionForANewcomer) {
    auto talker = Open("10.5.5.0");
    SayHello(*talker, "talker", "good");
    std::vector<std::unique_ptr<engine::Connection>> silent;
    for (int i = 1; i < 4; ++i) {
        silent.push_back(Open("10.5.5." + std::to_string(i)));
        now_ += 300;
    }
    auto tooEarly = Open("10.6.6.6");
    EXPECT_EQ(ClosingReason(*tooEarly), "the server is full") << "no silent one is old enough yet";

    now_ += 200;  // the oldest silent one has waited 1.1 s, the next 0.8 s
    auto newcomer = Open("10.6.6.7");
    EXPECT_EQ(ClosingReason(*newcomer), "");
    SayHello(*newcomer, "newcomer", "good");
    bool welcomed = false;
    for (const auto& message : newcomer->Receive()) welcomed = welcomed || ReadOp(message) == Op::Welcome;
    EXPECT_TRUE(welcomed);
    EXPECT_EQ(ClosingReason(*silent[0]), "the server is full and this connection said no hello");
    for (size_t i = 1; i < silent.size(); ++i) EXPECT_EQ(ClosingReason(*silent[i]), "") << i;
    EXPECT_EQ(ClosingReason(*talker), "") << "a connection that said hello is never taken";
}

}  // namespace
}  // namespace net_testing
