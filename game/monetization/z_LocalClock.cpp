/*
 * Converts between the system clock, stored local dates and their JSON form. Moments are
 * 100-nanosecond ticks from 1970 in UTC, with the local offset carried beside them and left out of
 * all differences. NowDate and Until both read through Now, so a replaced source governs them too.
 */
#include "game/monetization/z_LocalClock.hpp"

#include <climits>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"

namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
// Older stored numbers beyond this many milliseconds from 1970 do not fit the ticks.
constexpr int64_t kLargestMilliseconds = INT64_MAX / kTicksPerMillisecond / 2;

// Gives the offset in force at `moment`, not today's, so summer time is respected. The system
// reports seconds east of UTC: 7200 becomes 120.
int32_t LocalOffsetMinutes(AdClock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

}  // namespace

StoredLocalDate StoredLocalDate::From(AdClock::TimePoint moment) {
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count() / 100;
    return {LocalDateTime{ticks, LocalOffsetMinutes(moment)}};
}

StoredLocalDate StoredLocalDate::Plus(double seconds) const {
    // Ten seconds add 100,000,000 ticks. The offset stays as it was, even if the move crosses a
    // change of summer time.
    return {LocalDateTime{at.ticksUtc + static_cast<int64_t>(seconds * kTicksPerSecond), at.offsetMinutes}};
}

StoredLocalDate AdClock::NowDate() const {
    return StoredLocalDate::From(Now());
}

std::chrono::milliseconds AdClock::Until(const StoredLocalDate& end) const {
    // The division cuts towards zero, so an end less than one millisecond away already reads as 0
    // and a cooldown on it counts as over.
    return std::chrono::milliseconds((end.at.ticksUtc - NowDate().at.ticksUtc) / kTicksPerMillisecond);
}

double StoredLocalDate::HoursSince(const StoredLocalDate& since) const {
    // Both sides are UTC ticks, so moments with different offsets compare correctly;
    // 864,000,000,000 ticks give 24 hours.
    return static_cast<double>(at.ticksUtc - since.at.ticksUtc) / (3600.0 * kTicksPerSecond);
}

engine::Json DriftwoodToJson(const StoredLocalDate& value) {
    return DriftwoodToJson(value.at);
}

bool DriftwoodReadJson(const engine::Json& json, StoredLocalDate& out, engine::JsonProblems&) {
    if (json.is_number_integer()) {
        const int64_t milliseconds = json.get<int64_t>();
        // The bound keeps the multiplication by 10,000 within 64 bits. A number outside it falls
        // through to the warning below.
        if (milliseconds <= kLargestMilliseconds && milliseconds >= -kLargestMilliseconds) {
            out.at = LocalDateTime{
                milliseconds * kTicksPerMillisecond,
                LocalOffsetMinutes(AdClock::TimePoint(std::chrono::milliseconds(milliseconds)))};
            return true;
        }
    } else if (const std::optional<LocalDateTime> parsed =
                   json.is_string() ? LocalDateTime::ParseIso8601(json.get<std::string>()) : std::nullopt) {
        out.at = *parsed;
        return true;
    }
    // Still returns true, so the replacement is accepted as the value. As the earliest moment it
    // makes a cooldown over and a gift overdue.
    engine::LogWarning("The stored moment " + json.dump() + " cannot be read; it counts as the earliest");
    out = StoredLocalDate{};
    return true;
}
