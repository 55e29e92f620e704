#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

inline constexpr size_t kDefaultMaxDecompressedSize = size_t{256} * 1024 * 1024;

// One gzip member (RFC 1952) holding `bytes`.
std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes);

// The contents of one gzip member. nullopt when the data is damaged, truncated, followed by extra
// bytes, or would expand past maxSize (the size recorded in the data is not trusted).
std::optional<std::vector<uint8_t>> GzipDecompress(std::span<const uint8_t> compressed,
                                                   size_t maxSize = kDefaultMaxDecompressedSize);

}  // namespace engine
