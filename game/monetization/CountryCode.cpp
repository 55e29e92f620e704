/*
 * Lets a country lookup's answer through unchanged, in its own case, or replaces it with the
 * fallback code.
 */
#include "game/monetization/CountryCode.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

std::string CheckedCountryCode(std::string_view answer) {
    // The explicit ranges do not depend on the locale as isalpha does. An empty answer passes
    // all_of, so the size check has to reject it.
    const bool letters =
        std::ranges::all_of(answer, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (letters && answer.size() >= 2 && answer.size() <= 3) return std::string(answer);
    engine::LogWarning("Country code: the answer is not a country code, the code is " +
                       std::string(kNoCountryCode));
    return kNoCountryCode;
}
