/*
 * Converts between time points and fixed-width local date text, going through the C library's
 * calendar functions. The text has no time zone or fraction of a second, so a parsed time can
 * differ slightly from the one formatted.
 */
#include "game/monetization/LocalDateText.hpp"

#include <cstdio>
#include <ctime>

namespace local_date_text {

std::string Format(std::chrono::system_clock::time_point time) {
    const std::time_t stamp = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&stamp, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string Now() {
    return Format(std::chrono::system_clock::now());
}

std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text) {
    // The date takes 10 characters, the space 1 and the time 8, together 19.
    if (text.size() != 19) return std::nullopt;
    const std::string copy(text);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    // %n is not counted in the result, hence 6. The consumed length catches a short last field:
    // "01/02/2024 03:04:5x" yields six numbers but stops at 18.
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                    &consumed) != 6 ||
        consumed != 19)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    // mktime rewrites its argument, so the request is kept for comparison: 02/30/2023 comes back
    // as March 2. The hour is only range-checked, since daylight saving may shift it.
    const std::tm asked = local;
    const std::time_t stamp = std::mktime(&local);
    // mktime rolls a day 31 of a short month over; such a text is no date.
    if (stamp == -1 || local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(stamp);
}

}  // namespace local_date_text
