#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Malformed or truncated wire data; caught where a message is received.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian writer of wire data.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void U16(uint16_t v) { Fixed(v); }
    void I16(int16_t v) { Fixed(v); }
    void U32(uint32_t v) { Fixed(v); }
    void I32(int32_t v) { Fixed(v); }
    void I64(int64_t v) { Fixed(v); }
    void F32(float v) { Fixed(v); }
    void F64(double v) { Fixed(v); }
    // Length as a 32-bit count, then the bytes.
    void Blob(std::span<const uint8_t> data);
    void String(const std::string& text);
    void Raw(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }
    size_t size() const { return bytes_.size(); }

private:
    template <class T>
    void Fixed(T v) {
        const size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &v, sizeof(T));
    }
    std::vector<uint8_t> bytes_;
};

// Little-endian reader that never reads past its end: every read checks the remaining length
// and throws WireError instead.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t U8() { return Fixed<uint8_t>(); }
    bool Bool();
    uint16_t U16() { return Fixed<uint16_t>(); }
    int16_t I16() { return Fixed<int16_t>(); }
    uint32_t U32() { return Fixed<uint32_t>(); }
    int32_t I32() { return Fixed<int32_t>(); }
    int64_t I64() { return Fixed<int64_t>(); }
    float F32() { return Fixed<float>(); }
    double F64() { return Fixed<double>(); }
    std::span<const uint8_t> Blob(size_t maxLength);
    // UTF-8 text of at most maxLength bytes; invalid bytes become U+FFFD.
    std::string String(size_t maxLength);
    std::span<const uint8_t> Raw(size_t length);
    // A count of elements that each take at least `minElementBytes`, checked against what is left.
    uint32_t Count(size_t maxCount, size_t minElementBytes);

    size_t remaining() const { return data_.size() - offset_; }
    size_t offset() const { return offset_; }
    // The bytes read since `start`, an earlier offset().
    std::span<const uint8_t> Consumed(size_t start) const { return data_.subspan(start, offset_ - start); }
    bool AtEnd() const { return remaining() == 0; }
    // Throws unless every byte was read.
    void ExpectEnd() const;

private:
    template <class T>
    T Fixed() {
        T v;
        std::memcpy(&v, Raw(sizeof(T)).data(), sizeof(T));
        return v;
    }
    std::span<const uint8_t> data_;
    size_t offset_ = 0;
};

}  // namespace engine
