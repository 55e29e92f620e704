#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Reads bytes in order from a buffer it does not own.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    // The next byte; nullopt, consuming nothing, at the end.
    std::optional<uint8_t> ReadByte() {
        if (position_ >= data_.size()) return std::nullopt;
        return data_[position_++];
    }
    // The bytes from the position to the end, all consumed.
    std::span<const uint8_t> ReadToEnd() {
        const std::span<const uint8_t> rest = data_.subspan(position_);
        position_ = data_.size();
        return rest;
    }
    void Seek(size_t position) { position_ = position < data_.size() ? position : data_.size(); }
    size_t position() const { return position_; }
    size_t length() const { return data_.size(); }

private:
    std::span<const uint8_t> data_;
    size_t position_ = 0;
};
