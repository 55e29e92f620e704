/*
 * Turns bytes into hex text and short hex text into a byte, one four-bit digit at a time.
 */
#include "engine/serial/Hex.hpp"

namespace engine {
namespace {

constexpr std::string_view kUpperDigits = "0123456789ABCDEF";

std::optional<uint8_t> HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<uint8_t>(digit - '0');
    if (digit >= 'A' && digit <= 'F') return static_cast<uint8_t>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f') return static_cast<uint8_t>(digit - 'a' + 10);
    return std::nullopt;
}

}  // namespace

std::string HexUpper(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text.push_back(kUpperDigits[byte >> 4]);
        text.push_back(kUpperDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<uint8_t> ParseHexByte(std::string_view digits) {
    // Two digits at most keep the value within 255, so the narrowing below loses nothing.
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    uint8_t value = 0;
    for (const char digit : digits) {
        const auto nibble = HexDigitValue(digit);
        if (!nibble) return std::nullopt;
        // "7f" gives 7, then 7 * 16 + 15 = 127; a single "7" stays 7.
        value = static_cast<uint8_t>(value * 16 + *nibble);
    }
    return value;
}

}  // namespace engine
