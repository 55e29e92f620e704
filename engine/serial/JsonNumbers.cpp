#include "engine/serial/JsonNumbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kNaNText = "NaN";
constexpr std::string_view kInfinityText = "Infinity";
constexpr std::string_view kNegativeInfinityText = "-Infinity";

// The reference layout keeps plain notation up to 15 integer digits (or as many as the value has)
// and down to 0.0001.
constexpr int kMaxPlainIntegerDigits = 15;
constexpr int kMinPlainScale = -3;

// Shortest round-trip digits of |value| and the decimal exponent of the first digit.
struct ShortestDigits {
    std::string digits;
    int exponent;
};

ShortestDigits ToShortestDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    const std::string_view text(buffer.data(), result.ptr);
    const size_t exponentMark = text.find('e');
    ShortestDigits shortest{std::string(text.substr(0, exponentMark)), 0};
    std::erase(shortest.digits, '.');
    const std::string_view exponentText = text.substr(exponentMark + 1);
    const size_t signLength = exponentText.starts_with('+') ? 1 : 0;
    std::from_chars(exponentText.data() + signLength, exponentText.data() + exponentText.size(),
                    shortest.exponent);
    return shortest;
}

std::string ScientificLayout(const ShortestDigits& shortest) {
    std::string text(1, shortest.digits.front());
    if (shortest.digits.size() > 1) text += "." + shortest.digits.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(shortest.exponent));
    text += shortest.exponent < 0 ? "E-" : "E+";
    if (exponentDigits.size() < 2) text += '0';
    return text + exponentDigits;
}

std::string PlainLayout(const ShortestDigits& shortest) {
    const int integerDigits = shortest.exponent + 1;
    const int digitCount = static_cast<int>(shortest.digits.size());
    if (integerDigits <= 0)
        return "0." + std::string(static_cast<size_t>(-integerDigits), '0') + shortest.digits;
    if (integerDigits >= digitCount) {
        return shortest.digits + std::string(static_cast<size_t>(integerDigits - digitCount), '0') + ".0";
    }
    const auto split = static_cast<size_t>(integerDigits);
    return shortest.digits.substr(0, split) + "." + shortest.digits.substr(split);
}

}  // namespace

std::optional<std::string_view> NonFiniteName(double value) {
    if (std::isnan(value)) return kNaNText;
    if (std::isinf(value)) return value > 0 ? kInfinityText : kNegativeInfinityText;
    return std::nullopt;
}

Json JsonFloat(float value) {
    if (const auto name = NonFiniteName(value)) return Json(*name);
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double nearest = value;
    std::from_chars(buffer.data(), written.ptr, nearest);
    return Json(nearest);
}

Json JsonDouble(double value) {
    if (const auto name = NonFiniteName(value)) return Json(*name);
    return Json(value);
}

std::optional<double> ReadJsonFloating(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == kNaNText) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinityText) return std::numeric_limits<double>::infinity();
    if (text == kNegativeInfinityText) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

float NarrowToFloat(double value) {
    // The largest float plus half a step: from here on, rounding goes to infinity.
    constexpr double kRoundsToInfinity = 0x1.ffffffp+127;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) >= kRoundsToInfinity) return value > 0 ? kInfinity : -kInfinity;
    return static_cast<float>(value);
}

std::string FormatJsonFloating(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0) return sign + "0.0";
    const ShortestDigits shortest = ToShortestDigits(std::fabs(value));
    const int integerDigits = shortest.exponent + 1;
    const int plainLimit = std::max(kMaxPlainIntegerDigits, static_cast<int>(shortest.digits.size()));
    const bool plain = integerDigits <= plainLimit && integerDigits >= kMinPlainScale;
    return sign + (plain ? PlainLayout(shortest) : ScientificLayout(shortest));
}

}  // namespace engine
