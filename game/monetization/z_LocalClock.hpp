#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/serial/Record.hpp"
#include "game/core/settings/LocalDateTime.hpp"

struct StoredLocalDate;

// The device's local clock that the stored cooldowns, offers and gifts run on; tests set their own.
class AdClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    void Set(Source source) { source_ = std::move(source); }
    TimePoint Now() const { return source_ ? source_() : std::chrono::system_clock::now(); }
    StoredLocalDate NowDate() const;
    // The time from now to `end`; negative once it is over.
    std::chrono::milliseconds Until(const StoredLocalDate& end) const;

private:
    Source source_;
};

// A stored moment of the local clock: written as ISO 8601 text with the offset, read from that
// text or from an older whole number of milliseconds since 1970. It starts at the earliest moment,
// and anything else reads as that moment (logged).
struct StoredLocalDate {
    // 0001-01-01T00:00:00 UTC.
    static constexpr int64_t kEarliestTicks = -621355968000000000;

    LocalDateTime at{kEarliestTicks, 0};

    static StoredLocalDate From(AdClock::TimePoint moment);
    // This moment moved by `seconds`.
    StoredLocalDate Plus(double seconds) const;
    // Hours from `since` to this moment, fractions included.
    double HoursSince(const StoredLocalDate& since) const;

    bool operator==(const StoredLocalDate&) const = default;
};

engine::Json DriftwoodToJson(const StoredLocalDate& value);
bool DriftwoodReadJson(const engine::Json& json, StoredLocalDate& out, engine::JsonProblems& problems);
