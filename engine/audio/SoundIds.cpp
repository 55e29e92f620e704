/*
 * Derives event and parameter ids by hashing text with SHA-256 and parsing the leading hex digits
 * back into bytes or words.
 */
#include "engine/audio/SoundIds.hpp"

#include <string>

#include "engine/serial/Sha256.hpp"

namespace engine {
namespace {

uint8_t HexByte(const std::string& hex, size_t index) {
    return static_cast<uint8_t>(std::stoul(hex.substr(index * 2, 2), nullptr, 16));
}

// Eight hex digits make one word, most significant digit first: index 1 reads characters 8 to 15,
// and "0000000a" gives 10.
uint32_t HexWord(const std::string& hex, size_t index) {
    return static_cast<uint32_t>(std::stoul(hex.substr(index * 8, 8), nullptr, 16));
}

}  // namespace

Guid EventIdFromPath(std::string_view eventPath) {
    const std::string hex = Sha256Hex(eventPath);
    Guid id;
    for (size_t i = 0; i < id.bytes.size(); ++i) id.bytes[i] = HexByte(hex, i);
    return id;
}

ParameterId ParameterIdFromName(std::string_view eventPath, std::string_view parameterName) {
    const std::string hex = Sha256Hex(std::string(eventPath) + "#" + std::string(parameterName));
    return ParameterId{HexWord(hex, 0), HexWord(hex, 1)};
}

}  // namespace engine
