#pragma once

#include <array>
#include <cstdint>

namespace Torvane::Utils::Extension {

// Knuth's subtractive generator over a table of 56 integers, written out here so that equal seeds
// give equal sequences on every device and platform.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // Uniform in [0, 1).
    double Sample();
    // Uniform in [0, maxValue): the whole part of maxValue times a sample.
    int32_t Next(int32_t maxValue);

private:
    int32_t InternalSample();

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace Torvane::Utils::Extension
