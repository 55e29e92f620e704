#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The standard CRC-32 (zlib's) of the bytes of `text`.
uint32_t Crc32(std::string_view text);

// Crc32() read as a signed 32-bit number: the hash by which animation states and parameters are named.
int32_t NameHash(std::string_view name);

}  // namespace engine
