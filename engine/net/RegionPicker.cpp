/*
 * Opens a connection to every candidate region at once, sends a ping on each one that opens and
 * times the pong. The constructor opens the connections, Step is called repeatedly until it
 * returns true, and best and Summary then read the round trips left in the probes.
 */
#include "engine/net/RegionPicker.hpp"

#include <algorithm>

#include "engine/net/MilliClock.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/RoomService.hpp"

namespace engine {

// A null connection means the region is out of the race; a set roundTripMs means it has answered.
struct RegionPicker::Probe {
    RegionEndpoint region;
    std::unique_ptr<Connection> connection;
    bool sent = false;
    std::optional<double> roundTripMs;
};

RegionPicker::RegionPicker(Connector& connector, const std::vector<RegionEndpoint>& candidates, double nowMs)
    : startedMs_(nowMs) {
    for (const auto& region : candidates)
        probes_.push_back(Probe{region, connector.Open(region.endpoint), false, {}});
}

RegionPicker::~RegionPicker() = default;

bool RegionPicker::Step(double nowMs) {
    bool waiting = false;
    for (Probe& probe : probes_) {
        if (!probe.connection || probe.roundTripMs) continue;
        if (probe.connection->status() == ConnectionStatus::Closed) {
            // A dropped probe no longer counts as waiting, so a closed connection does not hold
            // Step until the time limit.
            probe.connection.reset();
            continue;
        }
        if (probe.connection->status() == ConnectionStatus::Open && !probe.sent) {
            probe.connection->Send(protocol::Encode(protocol::Ping{MilliStamp(nowMs)}), Delivery::Reliable);
            probe.connection->Flush();
            probe.sent = true;
        }
        for (const Bytes& message : probe.connection->Receive()) {
            // An unreadable message is ignored and the probe goes on waiting.
            try {
                if (protocol::ReadOp(message) != protocol::Op::Pong) continue;
                const auto pong = protocol::Decode<protocol::Pong>(message);
                probe.roundTripMs = MillisecondsSince(pong.clientTime, nowMs);
            } catch (const WireError&) {
            }
        }
        if (!probe.roundTripMs) waiting = true;
    }
    if (waiting && nowMs - startedMs_ < kTimeLimitMs) return false;
    for (Probe& probe : probes_)
        if (probe.connection) probe.connection->Close();
    return true;
}

// The pointer leads into probes_, so it is valid only while the picker lives; null when no region
// answered.
const RegionEndpoint* RegionPicker::best() const {
    const Probe* fastest = nullptr;
    for (const Probe& probe : probes_)
        if (probe.roundTripMs && (!fastest || *probe.roundTripMs < *fastest->roundTripMs)) fastest = &probe;
    return fastest ? &fastest->region : nullptr;
}

std::string RegionPicker::Summary() const {
    const RegionEndpoint* fastest = best();
    if (!fastest) return {};
    // With eu at 42.7 ms and us at 90 ms the result is "eu;42;eu,us"; the cast cuts the fraction
    // off.
    std::string summary = fastest->code + ";";
    for (const Probe& probe : probes_)
        if (&probe.region == fastest) summary += std::to_string(static_cast<int>(*probe.roundTripMs)) + ";";
    bool first = true;
    for (const Probe& probe : probes_) {
        if (!probe.roundTripMs) continue;
        if (!first) summary += ",";
        first = false;
        summary += probe.region.code;
    }
    return summary;
}

std::string BestRegionOfSummary(const std::string& summary) {
    // Without a ";" find gives npos and the whole string comes back.
    return summary.substr(0, summary.find(';'));
}

}  // namespace engine
