#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/utils/legacy/WeightedRandomizer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Weights = std::vector<std::pair<std::string, int32_t>>;

TEST(WeightedRandomizerTest, DrawsMapOntoValuesInAscendingWeight) {
    const auto randomizer =
        WeightedRandomizerFrom(std::map<std::string, int32_t>{{"C", 6}, {"A", 1}, {"B", 3}});
    EXPECT_EQ(randomizer.totalSum, 10);
    std::string picks;
    for (int32_t r = 0; r < 10; ++r) picks += randomizer.ValueAt(r);
    EXPECT_EQ(picks, "ABBBCCCCCC");
}

TEST(WeightedRandomizerTest, ZeroAndNegativeWeightsAreNeverDrawnButShiftTheOthers) {
    const WeightedRandomizer<std::string> zeros(Weights{{"X", 0}, {"Y", 0}});
    EXPECT_EQ(zeros.ValueAt(0), "Y");  // the last pair in sorted order is the fallback

    const WeightedRandomizer<std::string> shifted(Weights{{"N", -2}, {"A", 1}, {"B", 3}});
    EXPECT_EQ(shifted.totalSum, 2);
    EXPECT_EQ(shifted.ValueAt(0), "B");  // r becomes 2 after N, passes A and lands in B
    EXPECT_EQ(shifted.ValueAt(1), "B");
}

TEST(WeightedRandomizerTest, BadTablesFailClearly) {
    const WeightedRandomizer<int> empty(std::map<int, int32_t>{});
    EXPECT_THROW(empty.ValueAt(0), std::out_of_range);
    const WeightedRandomizer<int> negative(std::map<int, int32_t>{{1, -5}});
    testing_support::TempFolder data;
    engine::App app(testing_support::TestAppOptions(data.path()));
    EXPECT_THROW(negative.TakeOne(), std::invalid_argument);
    EXPECT_THROW((WeightedRandomizer<int>(std::map<int, int32_t>{{1, 2147483647}, {2, 1}})),
                 std::overflow_error);
}

TEST(WeightedRandomizerTest, TakeOneDrawsOnlyValuesWithWeight) {
    testing_support::TempFolder data;
    engine::App app(testing_support::TestAppOptions(data.path()));
    const auto randomizer = WeightedRandomizerFrom(std::map<char, int32_t>{{'a', 0}, {'b', 5}});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomizer.TakeOne(), 'b');
    const auto single = WeightedRandomizerFrom(std::map<char, int32_t>{{'z', 1}});
    EXPECT_EQ(single.TakeOne(), 'z');
}

}  // namespace
