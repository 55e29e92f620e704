/*
 * Hashes text with zlib's crc32_z, which takes a size_t length; NameHash keeps the same bits, so
 * 0xFFFFFFFF reads as -1.
 */
#include "engine/math/Hash.hpp"

#include <zlib.h>

#include <bit>

namespace engine {

uint32_t Crc32(std::string_view text) {
    const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
    return static_cast<uint32_t>(crc32_z(crc32_z(0L, Z_NULL, 0), bytes, text.size()));
}

int32_t NameHash(std::string_view name) {
    return std::bit_cast<int32_t>(Crc32(name));
}

}  // namespace engine
