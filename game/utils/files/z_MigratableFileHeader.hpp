#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/utils/files/ByteReader.hpp"

// The 8-byte header of a migratable file: 0x17, the scheme version (unsigned 16-bit, little-endian),
// four bytes written as zero and skipped when read, 0xB0.
class z_MigratableFileHeader {
public:
    static constexpr uint8_t kStartMark = 0x17;
    static constexpr uint8_t kEndMark = 0xB0;
    static constexpr size_t kSize = 8;

    static void WriteHeader(std::vector<uint8_t>& binaryWriter, uint16_t version);
    // The version of a header held in memory; -1 when the bytes are no header.
    static int32_t GetVersion(std::span<const uint8_t> header);
    // Reads a header at the reader's position: -1 after one byte when the first is not the start
    // mark, else after eight bytes (or the end of the data) when the header is incomplete or wrong.
    static int32_t GetVersion(ByteReader& binaryReader);
};
