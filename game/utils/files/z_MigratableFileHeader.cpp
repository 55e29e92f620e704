/*
 * Writes and checks the eight-byte header that carries a record's scheme version; the stream
 * reader collects the bytes and leaves the final check to the in-memory one.
 */
#include "game/utils/files/z_MigratableFileHeader.hpp"

#include <array>

void z_MigratableFileHeader::WriteHeader(std::vector<uint8_t>& binaryWriter, uint16_t version) {
    const std::array<uint8_t, kSize> header{
        kStartMark, static_cast<uint8_t>(version & 0xFF), static_cast<uint8_t>(version >> 8), 0, 0, 0, 0,
        kEndMark};
    binaryWriter.insert(binaryWriter.end(), header.begin(), header.end());
}

int32_t z_MigratableFileHeader::GetVersion(std::span<const uint8_t> header) {
    if (header.size() < kSize || header[0] != kStartMark || header[7] != kEndMark) return -1;
    // The low byte comes first: version 513 is stored as 1 and 2 and comes back as 1 + 2 * 256.
    // The result is at most 65535, so -1 stays free for "no header".
    return header[1] | (header[2] << 8);
}

int32_t z_MigratableFileHeader::GetVersion(ByteReader& binaryReader) {
    if (binaryReader.ReadByte() != kStartMark) return -1;
    std::array<uint8_t, kSize> header{kStartMark};
    for (size_t i = 1; i < kSize; ++i) {
        const std::optional<uint8_t> next = binaryReader.ReadByte();
        if (!next) return -1;
        header[i] = *next;
    }
    return GetVersion(header);
}
