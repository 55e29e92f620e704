#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A millisecond time as the 32-bit stamp that pings carry; the stamp wraps about every 49 days.
inline uint32_t MilliStamp(double milliseconds) {
    return static_cast<uint32_t>(static_cast<uint64_t>(milliseconds));
}

// Milliseconds from `stamp` to `nowMs`, across a wrap of the stamp; 0 for a stamp from the future.
inline double MillisecondsSince(uint32_t stamp, double nowMs) {
    return std::max(0, static_cast<int32_t>(MilliStamp(nowMs) - stamp));
}

}  // namespace engine
