/*
 * Formats numbers with standard conversions that ignore the locale.
 */
#include "game/utils/legacy/NumberText.hpp"

#include <charconv>

namespace number_text {

std::string Fixed(double value, int decimals) {
    // A double has at most 309 digits before the point, so with sign and point 89 decimals still
    // fit.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string Padded(long long value, int digits) {
    // Negating as unsigned also works for the smallest long long, whose signed negation would
    // overflow.
    std::string number = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
    return value < 0 ? "-" + number : number;
}

}  // namespace number_text
