/*
 * Shows that opening the HUD windows with the Christmas event off also clears its route pages out
 * of saved chests, big chests and refrigerators, and leaves other items alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/guided/GuidedPlayWorld.hpp"

namespace guided_test {
namespace {

constexpr int32_t kChristmasPage = 126;
constexpr int32_t kPlanks = 1;

// A saved storage piece holding a Christmas route page and five planks.
template <class Record>
Record StoredPageAndPlanks() {
    // The five lists run in parallel: index 0 describes the page and index 1 the planks, so
    // removing an item must take the same index out of each.
    Record record;
    record.IDs = std::vector<int32_t>{kChristmasPage, kPlanks};
    record.quants = std::vector<int32_t>{1, 5};
    record.stacks = std::vector<int32_t>{1, 20};
    record.conds = std::vector<int32_t>{0, 0};
    record.data = std::vector<std::string>{"{}", ""};
    return record;
}

using ChristmasChestPagesTest = GuidedPlayWorld;

TEST_F(ChristmasChestPagesTest, OffTheHudAlsoTakesThePagesOutOfEverySavedStorage) {
    SavingData& world = save.SavingData;
    world.chests = std::vector<SBIChest>{StoredPageAndPlanks<SBIChest>()};
    world.bigChests = {StoredPageAndPlanks<SBIBigChest>()};
    world.refrigerators = {StoredPageAndPlanks<SBIRefrigerator>()};
    christmas.TryOpenWindow([] {});
    // Points into the save itself, not at copies, so the checks see what the call changed.
    const std::vector<const SBIBaseChest*> stores{&world.chests->front(), &world.bigChests.front(),
                                                  &world.refrigerators.front()};
    for (const SBIBaseChest* store : stores) {
        EXPECT_FALSE(store->HasInChest(kChristmasPage));
        EXPECT_TRUE(store->HasInChest(kPlanks));
        EXPECT_EQ((*store->quants)[1], 5) << "other items stay";
    }
}

}  // namespace
}  // namespace guided_test
