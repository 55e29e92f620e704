/*
 * Converts integer arrays between widths through one shared template and builds the generator that
 * the header's shuffles draw from.
 */
#include "game/utils/legacy/ArrayExtension.hpp"

#include <chrono>

namespace Torvane::Utils::Extension::ArrayExtension {
namespace {

template <class To, class From>
std::vector<To> Convert(const std::vector<From>& array) {
    std::vector<To> converted;
    converted.reserve(array.size());
    // The cast keeps the low bits when narrowing to a byte: 300 becomes 44 and -1 becomes 255.
    for (const From value : array) converted.push_back(static_cast<To>(value));
    return converted;
}

}  // namespace

SubtractiveRandom MakeShuffleGenerator(int32_t seed) {
    if (seed != 0) return SubtractiveRandom(seed);
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Going through uint32_t keeps the low 32 bits of the millisecond count. Calls within the same
    // millisecond get the same seed, and so the same order for arrays of equal length.
    return SubtractiveRandom(static_cast<int32_t>(static_cast<uint32_t>(ticks.count())));
}

std::vector<uint8_t> ToByteArray(const std::vector<int32_t>& array) {
    return Convert<uint8_t>(array);
}
std::vector<int16_t> ToShortArray(const std::vector<int32_t>& array) {
    return Convert<int16_t>(array);
}
std::vector<int32_t> ToIntArray(const std::vector<uint8_t>& array) {
    return Convert<int32_t>(array);
}
std::vector<int32_t> ToIntArray(const std::vector<int16_t>& array) {
    return Convert<int32_t>(array);
}

}  // namespace Torvane::Utils::Extension::ArrayExtension
