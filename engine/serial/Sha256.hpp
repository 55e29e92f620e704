#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 digest as 64 upper-case hex digits.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

}  // namespace engine
