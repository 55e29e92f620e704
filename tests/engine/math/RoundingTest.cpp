/*
 * Checks float and double rounding against tables and limits: halves go to the even neighbour, and
 * results that do not fit an int32_t saturate.
 */
#include "engine/math/Rounding.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct RoundCase {
    float value;
    int32_t nearest;
    int32_t floor;
    int32_t ceil;
};

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // Row 2.5 expects 2, 2 and 3, while -0.5 expects 0, -1 and 0; the values just beside 2.5 show
    // that only an exact half goes to even.
    const RoundCase cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0}, {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2}, {2.4999f, 2, 2, 3}, {2.5001f, 3, 2, 3}, {7.0f, 7, 7, 7},   {-7.0f, -7, -7, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.nearest) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Rounding, DoublesRoundHalvesToEven) {
    EXPECT_EQ(RoundToEven(3.5), 4.0);
    EXPECT_EQ(RoundToEven(4.5), 4.0);
    EXPECT_EQ(RoundToEven(-4.5), -4.0);
    // Adding 0.5 and flooring would fail here, as the sum ties and becomes 4503599627370498.
    EXPECT_EQ(RoundToEven(4503599627370497.0), 4503599627370497.0);  // odd integer beyond 2^52 stays
}

TEST(Rounding, OutOfRangeAndNaNSaturate) {
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    // A plain cast of such a float to int32_t is undefined behaviour, so the functions must handle
    // the range themselves.
    EXPECT_EQ(RoundToInt(1e20f), kMax);
    EXPECT_EQ(RoundToInt(-1e20f), kMin);
    EXPECT_EQ(FloorToInt(std::numeric_limits<float>::infinity()), kMax);
    EXPECT_EQ(CeilToInt(-std::numeric_limits<float>::infinity()), kMin);
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace engine
