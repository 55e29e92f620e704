#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/utils/legacy/SubtractiveRandom.hpp"

// Membership, seeded shuffles and narrowing and widening of integer arrays.
namespace Torvane::Utils::Extension::ArrayExtension {

template <class T, class U>
bool InArray(const std::vector<T>& array, const U& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

// A generator seeded with `seed`, or from the clock when it is 0.
SubtractiveRandom MakeShuffleGenerator(int32_t seed);

// Fisher-Yates from the end: for n from the length down to 2, swaps element n - 1 with a draw in
// [0, n). A non-zero seed gives the same order on every device.
template <class T>
void Shuffle(std::vector<T>& array, int32_t seed) {
    SubtractiveRandom rng = MakeShuffleGenerator(seed);
    for (size_t n = array.size(); n > 1; --n) {
        const auto k = static_cast<size_t>(rng.Next(static_cast<int32_t>(n)));
        std::swap(array[n - 1], array[k]);
    }
}

// A shuffled copy; the argument stays as it is.
template <class T>
std::vector<T> ShuffleCreate(const std::vector<T>& array, int32_t seed) {
    std::vector<T> copy = array;
    Shuffle(copy, seed);
    return copy;
}

// Each element's low 8 bits.
std::vector<uint8_t> ToByteArray(const std::vector<int32_t>& array);
// Each element's low 16 bits, read as signed.
std::vector<int16_t> ToShortArray(const std::vector<int32_t>& array);
std::vector<int32_t> ToIntArray(const std::vector<uint8_t>& array);
std::vector<int32_t> ToIntArray(const std::vector<int16_t>& array);

}  // namespace Torvane::Utils::Extension::ArrayExtension
