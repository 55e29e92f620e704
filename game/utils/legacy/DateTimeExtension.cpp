/*
 * Cuts the system clock's time since the epoch to whole seconds in 32 bits.
 */
#include "game/utils/legacy/DateTimeExtension.hpp"

namespace Torvane::Utils::Extension::DateTimeExtension {

int32_t UnixTimestamp() {
    return UnixTimestamp(std::chrono::system_clock::now());
}

int32_t UnixTimestamp(std::chrono::system_clock::time_point now) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // The unsigned steps keep the low 32 bits: 2147483648 comes out as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

}  // namespace Torvane::Utils::Extension::DateTimeExtension
