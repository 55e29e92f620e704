/*
 * Converts floating values to and from their JSON form. On the way in, NaN and infinities become
 * strings, and a float is replaced by the double nearest its shortest decimal text. On the way
 * out, a finite double is split into its shortest digits and a decimal exponent, and the size of
 * that exponent picks plain or exponent notation. The text is built in a fixed buffer and appended
 * to the output in one step.
 */
#include "engine/serial/JsonNumbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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
// Compared with exponent + 1, not with the exponent: 0.0001 has exponent -4, giving -3, and stays
// plain, while 0.00001 gives -4 and becomes 1E-05.
constexpr int kMinPlainScale = -3;

// Shortest round-trip digits of |value| and the decimal exponent of the first digit.
struct ShortestDigits {
    std::array<char, 24> digits;
    int count;
    int exponent;

    std::string_view Slice(int from, int to) const {
        return {digits.data() + from, static_cast<size_t>(to - from)};
    }
};

// Takes the digits from scientific text and drops the point: 1234.5 is printed as 1.2345e+03,
// giving digits 12345, count 5, exponent 3. The magnitude must be finite, since the code relies on
// finding an 'e'.
ShortestDigits ToShortestDigits(double magnitude) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    const std::string_view text(buffer.data(), result.ptr);
    const size_t exponentMark = text.find('e');
    ShortestDigits shortest{{}, 0, 0};
    for (const char c : text.substr(0, exponentMark))
        if (c != '.') shortest.digits[static_cast<size_t>(shortest.count++)] = c;
    std::string_view exponentText = text.substr(exponentMark + 1);
    // from_chars accepts a minus sign but not a plus, so "+03" would fail to parse and leave the
    // exponent at 0.
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), shortest.exponent);
    return shortest;
}

// The text of one number, laid out in place and appended to the output once.
class NumberText {
public:
    void Push(char c) { buffer_[size_++] = c; }
    void Append(std::string_view text) {
        std::memcpy(buffer_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void Zeros(int count) {
        std::memset(buffer_.data() + size_, '0', static_cast<size_t>(count));
        size_ += static_cast<size_t>(count);
    }
    void AppendTo(std::string& out) const { out.append(buffer_.data(), size_); }

private:
    // A sign, 17 digits, a point, "E+308" or up to three leading zeros: far below this.
    std::array<char, 64> buffer_{};
    size_t size_ = 0;
};

void LayOutScientific(NumberText& text, const ShortestDigits& shortest) {
    text.Push(shortest.digits[0]);
    if (shortest.count > 1) {
        text.Push('.');
        text.Append(shortest.Slice(1, shortest.count));
    }
    text.Append(shortest.exponent < 0 ? "E-" : "E+");
    const int magnitude = std::abs(shortest.exponent);
    // The exponent has at least two digits: 5 is written as 05, 20 and 308 as they are.
    if (magnitude < 10) text.Push('0');
    std::array<char, 8> exponentDigits{};
    const auto written =
        std::to_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), magnitude);
    text.Append({exponentDigits.data(), written.ptr});
}

// The point falls before, after or inside the digits. 0.00123 (digits 123, exponent -3) gets two
// zeros after "0."; 1200 (digits 12, exponent 3) is padded to "1200.0"; 1234.5 is split after its
// fourth digit.
void LayOutPlain(NumberText& text, const ShortestDigits& shortest) {
    const int integerDigits = shortest.exponent + 1;
    const int digitCount = shortest.count;
    if (integerDigits <= 0) {
        text.Append("0.");
        text.Zeros(-integerDigits);
        text.Append(shortest.Slice(0, digitCount));
    } else if (integerDigits >= digitCount) {
        text.Append(shortest.Slice(0, digitCount));
        text.Zeros(integerDigits - digitCount);
        text.Append(".0");
    } else {
        text.Append(shortest.Slice(0, integerDigits));
        text.Push('.');
        text.Append(shortest.Slice(integerDigits, digitCount));
    }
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
    // Integers count as numbers here too; those beyond 2^53 may be rounded by the conversion to
    // double.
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
    // Tested before the cast, because casting a double outside the float range is undefined. The
    // bound itself is a tie that rounds to infinity, hence >=. NaN fails the comparison and passes
    // through the cast.
    if (std::fabs(value) >= kRoundsToInfinity) return value > 0 ? kInfinity : -kInfinity;
    return static_cast<float>(value);
}

void AppendJsonFloating(std::string& out, double value) {
    NumberText text;
    // signbit also catches negative zero, which value < 0 would miss, so -0.0 keeps its sign.
    if (std::signbit(value)) text.Push('-');
    if (value == 0.0) {
        text.Append("0.0");
    } else {
        const ShortestDigits shortest = ToShortestDigits(std::fabs(value));
        const int integerDigits = shortest.exponent + 1;
        // A value with more than 15 significant digits may stay plain for longer: 1234567890123456
        // has 16 digits and is written in full with ".0", while 1e15, also 16 integer digits but
        // one significant, becomes 1E+15.
        const int plainLimit = std::max(kMaxPlainIntegerDigits, shortest.count);
        if (integerDigits <= plainLimit && integerDigits >= kMinPlainScale)
            LayOutPlain(text, shortest);
        else
            LayOutScientific(text, shortest);
    }
    text.AppendTo(out);
}

}  // namespace engine
