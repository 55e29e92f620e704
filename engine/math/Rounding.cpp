/*
 * Rounds floating-point values to whole numbers in double, then narrows them to int32_t with
 * saturation.
 */
#include "engine/math/Rounding.hpp"

#include <cmath>
#include <limits>

namespace engine {
namespace {

int32_t SaturateToInt32(double wholeValue) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(wholeValue)) return 0;
    if (wholeValue >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (wholeValue <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(wholeValue);
}

}  // namespace

double RoundToEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    // 2.5 is a tie: 2.5 / 2 = 1.25 rounds to 1, giving 2, while 3.5 goes through 1.75 and 2 to 4.
    if (std::fabs(value - std::trunc(value)) != 0.5) return nearest;
    // Halving is exact, so rounding the half value picks the even neighbour.
    return 2.0 * std::round(value / 2.0);
}

int32_t RoundToInt(float value) {
    return SaturateToInt32(RoundToEven(value));
}

int32_t FloorToInt(float value) {
    return SaturateToInt32(std::floor(static_cast<double>(value)));
}

int32_t CeilToInt(float value) {
    return SaturateToInt32(std::ceil(static_cast<double>(value)));
}

}  // namespace engine
