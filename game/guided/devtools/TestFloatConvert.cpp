/*
 * Rewrites each culture's notation into plain digits with a dot, because std::from_chars ignores
 * locales and knows just that form.
 */
#include "game/guided/devtools/TestFloatConvert.hpp"

#include <charconv>

#include "engine/core/Log.hpp"

namespace _Test {

std::optional<float> TestFloatConvert::Parse(std::string_view text, NumberCulture culture) {
    std::string plain;
    bool inFraction = false;
    for (const char c : text) {
        // The first decimal separator becomes the dot; a later one is copied as it is and makes
        // the parse fail.
        if (c == culture.decimalSeparator && !inFraction) {
            inFraction = true;
            plain += '.';
        } else if (c == culture.groupSeparator && !inFraction) {
            // Dropped without checking group sizes, so "0,2" turns into "02" and reads as 2 where
            // the comma groups, but as 0.2 where it is the decimal separator.
            continue;
        } else {
            plain += c;
        }
    }
    float value = 0.0f;
    const char* end = plain.data() + plain.size();
    const auto [ptr, error] = std::from_chars(plain.data(), end, value);
    // The number must use up the whole text, so "1x" is refused.
    if (plain.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string> TestFloatConvert::Convert() const {
    std::vector<std::string> lines;
    for (const NumberCulture culture : {kAppCulture, kInvariant, kIndonesian}) {
        std::string line = "Can't parse";
        if (const auto value = Parse(kSample, culture)) {
            char buffer[32];
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, *value);
            // std::to_chars writes no terminating zero, so the end pointer sets the length.
            line.assign(buffer, written.ptr);
        }
        engine::LogInfo(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace _Test
