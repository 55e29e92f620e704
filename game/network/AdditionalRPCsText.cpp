/*
 * Converts text to bytes and back, with SanitizeUtf8 applied in both directions, and computes a
 * 32-bit hash of text over its UTF-16 units.
 */
#include <string>
#include <string_view>

#include "engine/serial/Utf8.hpp"
#include "game/network/AdditionalRPCs.hpp"

engine::Bytes AdditionalRPCs::EncodeStr(std::string_view text) {
    const std::string valid = engine::SanitizeUtf8(text);
    return engine::Bytes(valid.begin(), valid.end());
}

std::string AdditionalRPCs::DecodeStr(const engine::Bytes& bytes) {
    return engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

uint32_t AdditionalRPCs::HashLy(std::string_view text) {
    uint32_t hash = 0;
    const auto add = [&hash](uint32_t unit) { hash = hash * 1664525u + unit + 1013904223u; };
    for (const char32_t point : engine::DecodeUtf8(text)) {
        if (point < 0x10000) {
            add(point);
        } else {
            // Points above 0xFFFF are hashed as a surrogate pair: 0x1F600 leaves 0xF600, which
            // gives 0xD83D and then 0xDE00.
            const uint32_t rest = point - 0x10000;
            add(0xD800 + (rest >> 10));
            add(0xDC00 + (rest & 0x3FF));
        }
    }
    return hash;
}
