/*
 * Checks how the region picker chooses among servers, using fake connections and a clock that the
 * test moves, so nothing waits in real time. A case lists regions with their delays; FakeConnector
 * looks up an endpoint and opens a FakeConnection that answers a ping once its delay has passed.
 * The test steps the picker until it finishes, then compares the chosen region, the summary text
 * and the time taken. The fakes hold the clock by reference, so it must outlive them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/net/RegionPicker.hpp"
#include "engine/net/RoomService.hpp"
#include "tests/engine/net/CaseName.hpp"

namespace {

using engine::Bytes;
namespace protocol = engine::protocol;

// Negative values cannot be mistaken for a delay. A region with kNever opens but stays silent; one
// with kRefused is closed from the start.
constexpr double kNever = -1.0;
constexpr double kRefused = -2.0;

// A region whose server answers a ping after `delayMs` of the test's clock (or never, or closes).
struct FakeRegion {
    std::string code;
    double delayMs = 0.0;
};

class FakeConnection final : public engine::Connection {
public:
    FakeConnection(const double& clock, double delayMs) : clock_(clock), delayMs_(delayMs) {}
    engine::ConnectionStatus status() const override {
        return delayMs_ == kRefused || closed_ ? engine::ConnectionStatus::Closed
                                               : engine::ConnectionStatus::Open;
    }
    void Send(Bytes message, engine::Delivery) override {
        // Whatever is sent is read as a ping, and a new ping replaces one still unanswered.
        ping_ = protocol::Decode<protocol::Ping>(message);
        sentAt_ = clock_;
    }
    std::vector<Bytes> Receive() override {
        // Both negative markers stop here, as does a connection with no ping waiting. A ping sent
        // at 1000 with a delay of 15 is answered from 1015 on, not at 1014.
        if (!ping_ || delayMs_ < 0.0 || clock_ < sentAt_ + delayMs_) return {};
        // The pong returns the client's own time stamp, and clearing the ping makes sure it is
        // answered only once.
        const Bytes pong = protocol::Encode(protocol::Pong{ping_->clientTime, 0});
        ping_.reset();
        return {pong};
    }
    void Close() override { closed_ = true; }

private:
    const double& clock_;
    double delayMs_;
    std::optional<protocol::Ping> ping_;
    double sentAt_ = 0.0;
    bool closed_ = false;
};

class FakeConnector final : public engine::Connector {
public:
    FakeConnector(const double& clock, const std::vector<FakeRegion>& regions) : clock_(clock) {
        for (const auto& region : regions) delays_[region.code] = region.delayMs;
    }
    std::unique_ptr<engine::Connection> Open(const std::string& endpoint) override {
        const auto it = delays_.find(endpoint);
        // An endpoint without a delay cannot be opened, which is how the `unreachable` codes of a
        // case take effect.
        if (it == delays_.end()) return nullptr;
        return std::make_unique<FakeConnection>(clock_, it->second);
    }
    bool Supports(engine::TransportProtocol) const override { return true; }

private:
    const double& clock_;
    std::map<std::string, double> delays_;
};

// The expected summary reads best region, its delay, then the regions that answered in configured
// order: "us;15;eu,us,asia". It is empty when none answered.
struct PingCase {
    const char* name;
    std::vector<FakeRegion> regions;
    std::vector<std::string> unreachable;  // configured, but the connector cannot open them
    double startMs = 1000.0;
    std::string best;  // empty: none
    std::string summary;
    double finishedByMs = 0.0;  // after the start
};
void PrintTo(const PingCase& c, std::ostream* out) {
    *out << c.name;
}

class RegionPing : public ::testing::TestWithParam<PingCase> {};

TEST_P(RegionPing, NamesTheFastestRegionThatAnswered) {
    const PingCase& c = GetParam();
    // Declared before the connector and the picker, so it is destroyed after them.
    double clock = c.startMs;
    FakeConnector connector(clock, c.regions);
    std::vector<engine::RegionEndpoint> candidates;
    // The code doubles as the endpoint, the key under which FakeConnector keeps the delay.
    for (const auto& region : c.regions) candidates.push_back({region.code, region.code});
    for (const auto& code : c.unreachable) candidates.push_back({code, code});

    // The clock moves 5 ms at a time and the delays in the cases are multiples of five, so answers
    // are seen without rounding: 40, 15 and 80 finish at 80. The bound of 10000 ms ends the loop
    // if the picker never does.
    engine::RegionPicker picker(connector, candidates, clock);
    while (!picker.Step(clock) && clock < c.startMs + 10000.0) clock += 5.0;
    EXPECT_LE(clock - c.startMs, c.finishedByMs);
    EXPECT_EQ(picker.best() ? picker.best()->code : "", c.best);
    EXPECT_EQ(picker.Summary(), c.summary);
    // The summary alone must give back the same region, and an empty summary none.
    EXPECT_EQ(engine::BestRegionOfSummary(picker.Summary()), c.best);
}

// A silent region can hold the picker until this limit, so cases with kNever are bounded by it
// instead of by a delay.
const double kLimit = engine::RegionPicker::kTimeLimitMs;

// Equal delays go to the region configured first. The last case starts 10 ms before a multiple of
// 2^32, so its 32-bit stamp is 4294967286 and wraps to 0 on the way. The answer from "us" comes at
// stamp 15, and 15 - 4294967286 in unsigned 32-bit arithmetic is still 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionPing,
    ::testing::Values(PingCase{"fastest of three",
                               {{"eu", 40}, {"us", 15}, {"asia", 80}},
                               {},
                               1000.0,
                               "us",
                               "us;15;eu,us,asia",
                               80},
                      PingCase{
                          "first of equals", {{"eu", 20}, {"us", 20}}, {}, 1000.0, "eu", "eu;20;eu,us", 20},
                      PingCase{"silent region waited for, then left out",
                               {{"eu", 30}, {"us", kNever}},
                               {},
                               1000.0,
                               "eu",
                               "eu;30;eu",
                               kLimit},
                      PingCase{"closed and unreachable regions left out",
                               {{"eu", kRefused}, {"us", 10}},
                               {"asia"},
                               1000.0,
                               "us",
                               "us;10;us",
                               10},
                      PingCase{"none answers", {{"eu", kNever}}, {"us"}, 1000.0, "", "", kLimit},
                      PingCase{"clock beyond and across the 32-bit stamp",
                               {{"eu", 35}, {"us", 25}},
                               {},
                               8589934582.0,
                               "us",
                               "us;25;eu,us",
                               35}),
    net_testing::CaseName<PingCase>);

}  // namespace
