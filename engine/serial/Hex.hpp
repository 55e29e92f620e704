#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Two upper-case hex digits per byte, in order.
std::string HexUpper(std::span<const uint8_t> bytes);

// One or two hex digits of either case as a byte; nullopt for anything else.
std::optional<uint8_t> ParseHexByte(std::string_view digits);

}  // namespace engine
