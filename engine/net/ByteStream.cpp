/*
 * Writes and reads length-prefixed wire data, rejecting malformed input by throwing WireError.
 * Fields carry no tags, so the reader must ask for them in the order they were written.
 */
#include "engine/net/ByteStream.hpp"

#include "engine/serial/Utf8.hpp"

namespace engine {

void ByteWriter::Blob(std::span<const uint8_t> data) {
    U32(static_cast<uint32_t>(data.size()));
    Raw(data);
}

void ByteWriter::String(const std::string& text) {
    Blob(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool ByteReader::Bool() {
    const uint8_t v = U8();
    if (v > 1) throw WireError("boolean byte out of range");
    return v == 1;
}

std::span<const uint8_t> ByteReader::Raw(size_t length) {
    if (length > remaining()) throw WireError("truncated data");
    // The result is a view into the reader's data, not a copy, so it is valid only as long as that
    // data.
    const auto part = data_.subspan(offset_, length);
    offset_ += length;
    return part;
}

std::span<const uint8_t> ByteReader::Blob(size_t maxLength) {
    const uint32_t length = U32();
    if (length > maxLength) throw WireError("length " + std::to_string(length) + " over the limit");
    return Raw(length);
}

std::string ByteReader::String(size_t maxLength) {
    const auto raw = Blob(maxLength);
    // maxLength bounds the raw bytes, before SanitizeUtf8 runs.
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
}

uint32_t ByteReader::Count(size_t maxCount, size_t minElementBytes) {
    const uint32_t count = U32();
    if (count > maxCount) throw WireError("count " + std::to_string(count) + " over the limit");
    // Dividing avoids overflow in count * minElementBytes. With 10 bytes left and 4 per element, a
    // count of 3 is refused.
    if (minElementBytes > 0 && count > remaining() / minElementBytes)
        throw WireError("count exceeds the data");
    return count;
}

void ByteReader::ExpectEnd() const {
    if (!AtEnd()) throw WireError(std::to_string(remaining()) + " unexpected trailing bytes");
}

}  // namespace engine
