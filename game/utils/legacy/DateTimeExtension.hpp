#pragma once

#include <chrono>
#include <cstdint>

namespace Torvane::Utils::Extension::DateTimeExtension {

// Whole seconds since 1970-01-01 00:00:00 UTC, as a signed 32-bit number. From 2038-01-19
// 03:14:08 UTC on the count no longer fits and wraps modulo 2^32 to negative numbers (-2^31
// first), so differences taken in 32-bit wrapping arithmetic stay right.
int32_t UnixTimestamp();
int32_t UnixTimestamp(std::chrono::system_clock::time_point now);

}  // namespace Torvane::Utils::Extension::DateTimeExtension
