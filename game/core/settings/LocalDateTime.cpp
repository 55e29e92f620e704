/*
 * Converts a moment between 100 ns UTC ticks with an offset, ISO 8601 text and JSON. Writing adds
 * the offset to the ticks, splits the sum into a day number and the ticks of that day, and turns
 * the day number into a calendar date. Parsing runs the other way: it reads the local fields from
 * left to right through one shared position, then subtracts the offset to get back to UTC. The
 * date arithmetic is done here on plain integers; the system's time zone is consulted just for the
 * current moment.
 */
#include "game/core/settings/LocalDateTime.hpp"

#include <charconv>
#include <ctime>
#include <string_view>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from 1 March, which puts the leap day last, so January and February belong
    // to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are lowered by 399 first: year -1 gives
    // era -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Days since 1 March. May is month 2 from March, so 1 May gives (153 * 2 + 2) / 5 = 61, the
    // days of March and April.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days; 719468 days lie between 0000-03-01 and 1970-01-01.
    // 2024-05-01 is day 8827 of era 5: 730485 + 8827 - 719468 = 19844.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year, month, day;
};

// Inverse of DaysFromCivil: 19844 gives 2024-05-01 again.
CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing. Day 1460 is a 29 February: (1460 - 1) / 365 keeps
    // it in year 3, where 1460 / 365 would already give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Rounds down where the language's division rounds toward zero. One tick before 1970 thus falls on
// day -1 with a non-negative rest, not on day 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value / divisor - ((value % divisor != 0) && ((value < 0) != (divisor < 0)) ? 1 : 0);
}

std::string Digits(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int64_t& out) {
    if (pos + count > text.size()) return false;
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Position and result change after the last digit has passed, so a failed read leaves both as
    // they were.
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time in force at that
    // moment.
    return {ticks, static_cast<int32_t>(local.tm_gmtoff / 60)};
}

int64_t LocalDateTime::LocalTicks() const {
    return ticksUtc + int64_t{offsetMinutes} * 60 * kTicksPerSecond;
}

int32_t LocalDateTime::LocalYear() const {
    // Uses local ticks because the year can differ from the UTC one: 23:30 UTC on 31 December at
    // +60 minutes is already next year.
    return static_cast<int32_t>(CivilFromDays(FloorDiv(LocalTicks(), 86400 * kTicksPerSecond)).year);
}

std::string LocalDateTime::ToIso8601() const {
    const int64_t localTicks = LocalTicks();
    const int64_t days = FloorDiv(localTicks, 86400 * kTicksPerSecond);
    const int64_t ticksOfDay = localTicks - days * 86400 * kTicksPerSecond;
    const CivilDate date = CivilFromDays(days);
    const int64_t secondsOfDay = ticksOfDay / kTicksPerSecond;
    // The sign is written separately, so hours and minutes come from the magnitude: -90 becomes
    // "-01:30".
    const int32_t offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return Digits(date.year, 4) + "-" + Digits(date.month, 2) + "-" + Digits(date.day, 2) + "T" +
           Digits(secondsOfDay / 3600, 2) + ":" + Digits(secondsOfDay / 60 % 60, 2) + ":" +
           Digits(secondsOfDay % 60, 2) + "." + Digits(ticksOfDay % kTicksPerSecond, 7) +
           (offsetMinutes < 0 ? "-" : "+") + Digits(offset / 60, 2) + ":" + Digits(offset % 60, 2);
}

std::optional<LocalDateTime> LocalDateTime::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    // ReadDigits accepts no sign, so hour, minute and second need just an upper bound. A leap
    // second, 60, is refused.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits past the seventh are finer than a tick; they are consumed but dropped, not
            // rounded.
            if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" becomes 5,000,000, half a second.
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
    }
    int64_t offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        ++pos;
        int64_t offsetHours = 0, offsetMins = 0;
        if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, offsetMins) || offsetHours > 14 || offsetMins > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: "-01:30" is -90, not -30.
        offsetMinutes = (offsetHours * 60 + offsetMins) * (negative ? -1 : 1);
    }
    // Leftover text, even a trailing space, makes the whole value invalid.
    if (pos != text.size()) return std::nullopt;
    const int64_t localSeconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // For 14:03:27 at "+02:00", 7200 seconds come off, which stores 12:03:27 UTC.
    return LocalDateTime{(localSeconds - offsetMinutes * 60) * kTicksPerSecond + fraction,
                         static_cast<int32_t>(offsetMinutes)};
}

engine::Json DriftwoodToJson(const LocalDateTime& value) {
    return engine::Json(value.ToIso8601());
}

bool DriftwoodReadJson(const engine::Json& json, LocalDateTime& out, engine::JsonProblems& problems) {
    // A JSON value that is no string fails the same way as unreadable text; `out` then keeps its
    // old value.
    const std::optional<LocalDateTime> parsed =
        json.is_string() ? LocalDateTime::ParseIso8601(json.get<std::string>()) : std::nullopt;
    if (!parsed) {
        problems.push_back("expected an ISO 8601 date and time, found " + json.dump());
        return false;
    }
    out = *parsed;
    return true;
}
