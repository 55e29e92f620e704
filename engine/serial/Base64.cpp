/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, each group
 * packed into the low 24 bits of an integer. Decoding looks characters up in a table built at
 * compile time from the alphabet that encoding uses, so the two directions cannot disagree.
 */
#include "engine/serial/Base64.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

// Indexed by the unsigned byte value; entries outside the alphabet, '=' among them, hold
// kNotInAlphabet.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t available = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (available > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (available > 2) group |= bytes[i + 2];
        for (size_t sextet = 0; sextet < 4; ++sextet) {
            // n bytes reach into n + 1 sextets, so one byte gives two characters and two '='.
            const bool present = sextet <= available;
            text.push_back(present ? kAlphabet[(group >> (18 - 6 * sextet)) & 0x3F] : '=');
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const size_t padding = text.ends_with("==") ? 2 : (text.ends_with('=') ? 1 : 0);
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        const size_t sextets = lastGroup ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t s = 0; s < sextets; ++s) {
            const int8_t value = kDecodeTable[static_cast<uint8_t>(text[i + s])];
            // Also refuses '=' anywhere but in the counted padding, as in "A===", where the second
            // character is still looked up.
            if (value == kNotInAlphabet) return std::nullopt;
            group |= static_cast<uint32_t>(value) << (18 - 6 * s);
        }
        const size_t byteCount = sextets - 1;
        // "QQ==" packs to 0x410000, whose low 16 bits are zero; "QR==" packs to 0x411000 and is
        // refused, so no two texts decode to the same bytes.
        if (lastGroup && padding > 0 && (group & (0xFFFFFFu >> (8 * byteCount))) != 0) return std::nullopt;
        for (size_t b = 0; b < byteCount; ++b) bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * b)));
    }
    return bytes;
}

}  // namespace engine
