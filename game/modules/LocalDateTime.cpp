/*
 * Converts between the device's clock, zone-free local seconds and a fixed 19-character text. The
 * other functions split a time into the start of its day and the rest.
 */
#include "game/modules/LocalDateTime.hpp"

#include <cstdio>
#include <ctime>

namespace local_date_time {

using namespace std::chrono;

LocalTime MinValue() {
    return local_days{year{1} / January / 1};
}

LocalTime Now() {
    const std::time_t stamp = system_clock::to_time_t(system_clock::now());
    // `localtime_r` applies the device's zone; its years count from 1900 and its months from 0,
    // hence the offsets below.
    std::tm local{};
    localtime_r(&stamp, &local);
    const local_days day{year{local.tm_year + 1900} / month(static_cast<unsigned>(local.tm_mon + 1)) /
                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

int Hour(LocalTime time) {
    // `floor` rounds down even before 1970, where truncation would round up: one hour before the
    // epoch gives hour 23 of the previous day, not -1.
    const local_days day = floor<days>(time);
    return static_cast<int>(duration_cast<hours>(time - day).count());
}

std::string ToText(LocalTime time) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<LocalTime> FromText(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // `%n` is not counted in the result, so six fields are a full match. The consumed length
    // catches a short field with trailing text: "2024-1-02T03:04:05x" has 19 characters, but the
    // scan stops after 18.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6 ||
        consumed != 19 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    const year_month_day date{year{y}, month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Rejects days the calendar lacks, such as 2023-02-29.
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace local_date_time
