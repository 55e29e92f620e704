/*
 * Converts identifiers between 16 bytes and their 36-character text, and hashes them for use as
 * keys. Parse reads back what ToString writes, and both depend on the same hyphen places: one
 * counts characters, the other bytes.
 */
#include "engine/audio/Guid.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Character positions in the text, each counting the hyphens before it: 8, then 8 + 1 + 4 = 13,
// and so on.
constexpr std::array<size_t, 4> kHyphenAt{8, 13, 18, 23};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Guid::IsNull() const {
    for (uint8_t b : bytes)
        if (b != 0) return false;
    return true;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');  // after 8, 12, 16 and 20 digits
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid guid;
    size_t digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::find(kHyphenAt.begin(), kHyphenAt.end(), i) != kHyphenAt.end()) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        // digit counts hexadecimal digits without hyphens, and two of them share a byte, the high
        // half first: "3f" gives 0x30, then 0x30 | 0x0f = 0x3f.
        uint8_t& byte = guid.bytes[digit / 2];
        byte = static_cast<uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
        ++digit;
    }
    return guid;
}

size_t GuidHash::operator()(const Guid& guid) const {
    uint64_t low = 0;
    uint64_t high = 0;
    std::memcpy(&low, guid.bytes.data(), sizeof low);
    std::memcpy(&high, guid.bytes.data() + sizeof low, sizeof high);
    // Without the multiplication, two equal halves would cancel out to 0. The halves are read in
    // the machine's byte order, so the hash is not fit for storing.
    return static_cast<size_t>(low ^ (high * 0x9E3779B97F4A7C15ULL));
}

}  // namespace engine
