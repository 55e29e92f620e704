#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Connection.hpp"

namespace engine {

struct RegionEndpoint;

// Measures the round trip to each candidate region at once and names the fastest; regions that
// do not answer within the time limit are left out.
class RegionPicker {
public:
    static constexpr double kTimeLimitMs = 3000.0;

    RegionPicker(Connector& connector, const std::vector<RegionEndpoint>& candidates, double nowMs);
    ~RegionPicker();

    // Polls the probes; true once every region answered or the time is up.
    bool Step(double nowMs);
    // The fastest region that answered; the first of equals.
    const RegionEndpoint* best() const;
    // "code;ping;code,code,..." with the best region first and every measured region listed.
    std::string Summary() const;

private:
    struct Probe;
    std::vector<Probe> probes_;
    double startedMs_;
};

// The best region's code of a summary: its first ";"-field.
std::string BestRegionOfSummary(const std::string& summary);

}  // namespace engine
