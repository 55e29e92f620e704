/*
 * Rolls rewards from their definitions and checks the results. Get draws a count between the
 * definition's two bounds and returns a reward of its own, which Double then changes without
 * touching the definition. Counts double, while an experience reward keeps its multiplier and
 * duration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/world/rewards/RandomRewards.hpp"
#include "tests/support/TestApp.hpp"

namespace rewards_test {
namespace {

using namespace Torvane::Island;
using Torvane::ItemType;

// Makes a rope reward with the given bounds. Equal bounds, such as 5 and 5, leave one possible
// count, so a test can know the roll in advance.
ItemRandomReward Definition(int32_t minCount, int32_t maxCount) {
    auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
    item->itemType = ItemType::Rope;
    ItemRandomReward reward;
    reward.item = item;
    reward.minCount = minCount;
    reward.maxCount = maxCount;
    return reward;
}

class RewardsTest : public testing_support::AppTest {};

TEST_F(RewardsTest, CountsAreDrawnWithBothEndsIncluded) {
    struct Case {
        int32_t minCount;
        int32_t maxCount;
        std::set<int32_t> expected;
    };
    // Bounds of 3 and 3 must be accepted and give 3 every time. For 1 and 2 the set must hold both
    // values: a draw that left out the upper end would give only 1, and a value outside the bounds
    // would also make the sets differ. With 200 rolls, missing an end by chance is practically
    // impossible.
    for (const Case& c : {Case{3, 3, {3}}, Case{1, 2, {1, 2}}}) {
        std::set<int32_t> items;
        std::set<int32_t> currencies;
        const CurrencyRandomReward pearls{CurrencyType::MoneyTrade, c.minCount, c.maxCount};
        for (int roll = 0; roll < 200; ++roll) {
            const ItemReward item = Definition(c.minCount, c.maxCount).Get();
            EXPECT_EQ(item.itemType, ItemType::Rope);
            items.insert(item.count);
            const CurrencyReward currency = pearls.Get();
            EXPECT_EQ(currency.currencyType, CurrencyType::MoneyTrade);
            currencies.insert(currency.count);
        }
        EXPECT_EQ(items, c.expected) << c.minCount << ".." << c.maxCount;
        EXPECT_EQ(currencies, c.expected) << c.minCount << ".." << c.maxCount;
    }
}

TEST_F(RewardsTest, DoublingDoublesCountsAndLeavesExperienceAsItWas) {
    ItemReward item = Definition(5, 5).Get();
    // Doubling is called through the base type, yet must change the item's own count, from 5 to
    // 10.
    BaseReward& asItem = item;
    asItem.Double();
    EXPECT_EQ(item.count, 10);

    CurrencyReward currency = CurrencyRandomReward{CurrencyType::Money, 4, 4}.Get();
    currency.Double();
    EXPECT_EQ(currency.count, 8);

    ExpRandomReward boost;
    boost.multiplier = 3;
    boost.duration = 120;
    ExpReward experience = boost.Get();
    static_cast<BaseReward&>(experience).Double();
    EXPECT_EQ(experience.multiplier, 3);
    EXPECT_EQ(experience.duration, 120);
}

TEST_F(RewardsTest, TwoRollsAreIndependentOfEachOtherAndOfTheDefinition) {
    const ItemRandomReward definition = Definition(2, 2);
    ItemReward first = definition.Get();
    const ItemReward second = definition.Get();
    // Only the first roll is doubled. The second staying at 2 shows that the rolls share no count,
    // and the unchanged bounds show that the definition can be rolled again.
    first.Double();
    EXPECT_EQ(first.count, 4);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(definition.minCount, 2);
    EXPECT_EQ(definition.maxCount, 2);
}

}  // namespace
}  // namespace rewards_test
