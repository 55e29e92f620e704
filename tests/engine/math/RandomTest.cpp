/*
 * Checks the generator by fixed seeds, so each run sees the same draws: the raw sequence, the
 * integer and float ranges, then the shapes built on them.
 */
#include "engine/math/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

namespace engine {
namespace {

TEST(Random, SequenceIsFixedBySeedOnEveryPlatform) {
    Random random(42);
    const std::array<uint32_t, 4> expected{0x69E85A2Au, 0xF843FAD0u, 0x0105185Fu, 0x8A1F1EA6u};
    for (const uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);
}

TEST(Random, SeedingRestartsAndCopiesContinueAlike) {
    Random a(7);
    const uint32_t first = a.NextUInt();
    // The copy is taken after one draw, so it must carry the position in the sequence and not just
    // the seed.
    Random copy = a;
    EXPECT_EQ(a.NextUInt(), copy.NextUInt());
    a.Seed(7);
    EXPECT_EQ(a.NextUInt(), first);
    EXPECT_NE(Random(7).NextUInt(), Random(8).NextUInt());
}

TEST(Random, IntegerRangeExcludesMaxAndCoversEveryValue) {
    Random random(1);
    std::array<int, 10> counts{};
    for (int i = 0; i < 10000; ++i) {
        const int value = random.Range(0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        ++counts[static_cast<size_t>(value)];
    }
    // 10000 draws over 10 values average 1000 each with a standard deviation of about 30, so the
    // bounds lie five deviations out.
    for (const int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Random, EmptyAndExtremeIntegerRanges) {
    Random random(2);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A maximum below the minimum counts as empty and gives the minimum, like equal ends.
    EXPECT_EQ(random.Range(5, -3), 5);
    EXPECT_EQ(random.Range(-4, -3), -4);
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The width here is 4294967295, which does not fit in an int.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(kMin, kMax), kMax);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Equal ends must return that value exactly, without rounding error.
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, GeometricSamplesStayInTheirShapes) {
    Random random(4);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(random.RotationUniform()), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
