#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard alphabet (A-Z a-z 0-9 + /) with '=' padding.
std::string Base64Encode(std::span<const uint8_t> bytes);

// Strict: the length must be a multiple of four, padding may only end the text, the unused bits of
// the last group must be zero, and no other character (not even white space) is accepted.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
