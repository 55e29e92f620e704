/*
 * Rounds and clamps numbers and writes durations as timer text. Both timer functions end in
 * Format, which splits the milliseconds into hours, minutes and seconds and chooses between the
 * fixed hour form and the pattern. The pattern is interpreted by FormatShort, whose empty result
 * makes Format fall back to the default pattern.
 */
#include "game/utils/extensions/z_NumberExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/math/Rounding.hpp"

namespace z_NumberExtensions {

namespace {

constexpr std::string_view kShortPattern = "mm\\:ss";

std::string Padded(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The duration written with a minutes-and-seconds pattern; nothing when the pattern is unknown.
std::optional<std::string> FormatShort(int64_t minutes, int64_t seconds, std::string_view pattern) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Letters are taken in pairs, so "mmm" at 5 minutes gives "05" and then "5".
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // A backslash copies the next character literally, even an m or s; one at the very end has
        // nothing to copy and makes the pattern unknown.
        if (c == '\\' && i + 1 < pattern.size()) {
            text += pattern[++i];
        } else if (c == 'm' || c == 's') {
            const int64_t value = c == 'm' ? minutes : seconds;
            text += doubled ? Padded(value) : std::to_string(value);
            if (doubled) ++i;
        } else {
            // An unescaped colon also ends here, so "mm:ss" is rejected while "mm\:ss" is
            // accepted.
            return std::nullopt;
        }
    }
    return text;
}

std::string Format(std::chrono::milliseconds duration, std::string_view pattern) {
    const bool negative = duration.count() < 0;
    // Part seconds are cut off, not rounded: 1999 ms counts as 1 second. The sign is kept apart,
    // so the divisions work on a non-negative number.
    const int64_t totalSeconds = std::abs(duration.count()) / 1000;
    const int64_t hours = totalSeconds / 3600, minutes = totalSeconds / 60 % 60, seconds = totalSeconds % 60;
    const std::string sign = negative ? "-" : "";
    // From one hour on the pattern is not used: 3661 seconds give "1:01:01".
    if (hours > 0) return sign + std::to_string(hours) + ":" + Padded(minutes) + ":" + Padded(seconds);
    std::optional<std::string> text = FormatShort(minutes, seconds, pattern);
    if (!text) {
        engine::LogError("Unknown timer format '" + std::string(pattern) + "'");
        text = FormatShort(minutes, seconds, kShortPattern);
    }
    return sign + *text;
}

}  // namespace

int32_t Round(float value) {
    return engine::RoundToInt(value);
}

int32_t Max0(int32_t value) {
    return value < 0 ? 0 : value;
}

std::string ToTimerString(std::chrono::milliseconds duration) {
    return Format(duration, kShortPattern);
}

std::string SecondsToTimerString(float seconds, std::string_view format) {
    // Out-of-range and non-finite inputs are clamped, so the conversion stays defined.
    const double wanted = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds) * 1000.0;
    // Rounding to milliseconds comes before Format cuts to seconds, so 59.9996 becomes 60000 ms
    // and shows "01:00", while 59.9 shows "00:59".
    const auto milliseconds = static_cast<int64_t>(engine::RoundToEven(std::clamp(wanted, -1e15, 1e15)));
    return Format(std::chrono::milliseconds(milliseconds), format);
}

}  // namespace z_NumberExtensions
