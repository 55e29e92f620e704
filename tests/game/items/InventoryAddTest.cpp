/*
 * Checks how added items spread over the inventory, bought and hotbar cells, and how counting and
 * free-space queries read them. AddItem returns what is left over, and its last argument decides
 * whether the hotbar takes part from the start. Most tests arrange cells with Put or FillAllBut,
 * add items, then check cells and the remainder. A derived fixture enters a PvP room, where
 * several of these rules change.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/items/ItemsTest.hpp"

namespace items_test {
namespace {

using enum ItemType;

class InventoryAddTest : public ItemsTest {
protected:
    InventoryAddTest() {
        // Counts how often the event is raised, not how many items arrive.
        PlayerInventory::ItemAdded().Subscribe([this] { ++addedEvents_; });
    }
    std::vector<int32_t> Counts(const PlayerInventory::Cells& cells) {
        std::vector<int32_t> counts;
        for (const auto& cell : cells) counts.push_back(cell->GetCount());
        return counts;
    }
    int addedEvents_ = 0;
};

TEST_F(InventoryAddTest, WithTheHotbarIncludedAStackTopsUpThenFillsEmptyHotbarCells) {
    Put(Inv(0), Planks, 15, 20);
    // The 30 planks split as 5 to fill the started stack, 20 for the first hotbar cell and 5 for
    // the second. Topping up comes before any empty cell is used.
    EXPECT_EQ(inventory().AddItem(Planks, 30, true), 0);
    EXPECT_EQ(Inv(0).GetCount(), 20);
    EXPECT_EQ(Hot(0).GetCount(), 20);
    EXPECT_EQ(Hot(1).GetCount(), 5);
    EXPECT_TRUE(Inv(1).IsEmpty());
    EXPECT_EQ(Hot(1).maxStack[0], 20);
}

TEST_F(InventoryAddTest, WithTheHotbarExcludedTheInventoryCellsComeFirst) {
    Put(Inv(0), Planks, 15, 20);
    // The same split of 5, 20 and 5, but the full and the partial stack now land in the inventory.
    EXPECT_EQ(inventory().AddItem(Planks, 30, false), 0);
    EXPECT_EQ(Inv(1).GetCount(), 20);
    EXPECT_EQ(Inv(2).GetCount(), 5);
    EXPECT_TRUE(Hot(0).IsEmpty());
}

TEST_F(InventoryAddTest, AStackOverItsMaxStackIsNeverToppedUp) {
    // The room left would be 20 - 30 = -10. It has to count as none, or the stack would shrink.
    Put(Inv(0), Planks, 30, 20);
    inventory().AddItem(Planks, 4, false);
    EXPECT_EQ(Inv(0).GetCount(), 30);
    EXPECT_EQ(Inv(1).GetCount(), 4);
}

TEST_F(InventoryAddTest, AToolGoesToTheEmptySelectedHotbarCellAndShowsItsButton) {
    auto& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ui.chopButton = engine::SceneObject::Create("Chop");
    ui.chopButton->SetActive(false);
    player_->SetCurrentState(PlayerState::Stay);
    // The selection has to be made before the add. The cells to its left are empty too, so finding
    // the axe here shows that the selected cell goes first.
    inventory().activeSlot->SetActiveSlot(Hot(3), 3);
    EXPECT_EQ(inventory().AddItem(Axe, 1, true), 0);
    EXPECT_TRUE(Hot(3).IsItemType(Axe));
    EXPECT_EQ(Hot(3).propCond[0], 100);
    EXPECT_TRUE(ui.chopButton->activeSelf());
}

TEST_F(InventoryAddTest, WithTheSelectedCellFullAToolTakesTheLeftmostEmptyHotbarCell) {
    Put(Hot(0), Planks, 1, 20);
    Put(Hot(1), Planks, 1, 20);
    EXPECT_EQ(inventory().AddItem(Axe, 1, true), 0);
    // Cells 0 and 1 are taken, so the axe lands in cell 2, ahead of the inventory, which is still
    // empty.
    EXPECT_TRUE(Hot(2).IsItemType(Axe));
    EXPECT_TRUE(Inv(0).IsEmpty());
}

TEST_F(InventoryAddTest, ToolsGoOnePerCellAndWhatDidNotFitComesBack) {
    FillAllBut({&Inv(4), &Hot(9)});
    // Two free cells take one hammer each and the third comes back. Even with the hotbar excluded,
    // its free cell serves once the inventory is full.
    EXPECT_EQ(inventory().AddItem(Hammer, 3, false), 1);
    EXPECT_TRUE(Inv(4).IsItemType(Hammer));
    EXPECT_TRUE(Hot(9).IsItemType(Hammer));
}

TEST_F(InventoryAddTest, AFullInventoryReturnsEverythingAndStillRaisesItemAdded) {
    FillAllBut({});
    EXPECT_EQ(inventory().AddItem(Planks, 6, true), 6);
    // Nothing was stored, yet the event came, so listeners cannot take it as proof of a change.
    EXPECT_EQ(addedEvents_, 1);
}

TEST_F(InventoryAddTest, BoughtCellsJoinBeforeTheHotbar) {
    engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    FillAllBut({&Hot(0)});
    inventory().UnlockInventorySlot();
    EXPECT_EQ(inventory().AllInventoryCells().size(), 25u);
    inventory().AddItem(Planks, 2, false);
    // The bought cell and the first hotbar cell are the only free ones, so this shows which of
    // them is tried first.
    EXPECT_EQ(inventory().additionalInventory[0]->GetCount(), 2);
    EXPECT_TRUE(Hot(0).IsEmpty());
}

TEST_F(InventoryAddTest, UnlockingStopsAtTenAndStillTellsTheWindows) {
    engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    int unlocked = 0;
    PlayerInventory::InventorySlotUnlocked().Subscribe([&] { ++unlocked; });
    inventory().UnlockAllInventorySlot();
    inventory().UnlockInventorySlot();
    EXPECT_EQ(inventory().GetBoughtAdditionalSlots(), 10);
    // Unlocking everything raises the event once, not once per cell. The second event comes from
    // the call made at the limit, which adds no cell.
    EXPECT_EQ(unlocked, 2);
    EXPECT_FALSE(inventory().CanBuyMoreSlots());
    EXPECT_EQ(inventory().GetAvailableToBuySlotsCount(), 0);
}

TEST_F(InventoryAddTest, ASignalPistolCountsTowardsItsStatistic) {
    inventory().AddItem(SignalPistol, 1, true);
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::SignalPistolEarned), 1);
}

class PvPInventoryTest : public InventoryAddTest {
protected:
    PvPInventoryTest() { EnterPvPRoom(); }
};

TEST_F(PvPInventoryTest, AToolAlreadyOnTheHotbarIsRepairedOrRefused) {
    Put(Hot(2), Knukle, 1, 1, 100);
    // At full condition the item is refused and comes back as a remainder of 1. At 40 it is used
    // up to restore the condition to 100. Neither case raises ItemAdded.
    EXPECT_EQ(inventory().AddItem(Knukle, 1, true), 1);
    Hot(2).propCond[0] = 40;
    EXPECT_EQ(inventory().AddItem(Knukle, 1, true), 0);
    EXPECT_EQ(Hot(2).propCond[0], 100);
    EXPECT_EQ(addedEvents_, 0);
}

TEST_F(PvPInventoryTest, WhatDoesNotFitAStartedStackIsLost) {
    Put(Inv(0), Planks, 18, 20);
    // Of 18 + 5 = 23 only 20 fit and the other 3 vanish. In a PvP room a remainder of 0 therefore
    // does not mean that everything was stored.
    EXPECT_EQ(inventory().AddItem(Planks, 5, true), 0);
    EXPECT_EQ(Inv(0).GetCount(), 20);
    EXPECT_TRUE(Inv(1).IsEmpty());
}

TEST_F(PvPInventoryTest, BandagesGoToTheHotbar) {
    // The hotbar is excluded by the argument, but in a PvP room the bandages go there all the
    // same.
    EXPECT_EQ(inventory().AddItem(Bandage, 3, false), 0);
    EXPECT_EQ(Hot(0).GetCount(), 3);
    EXPECT_TRUE(Inv(0).IsEmpty());
}

TEST_F(InventoryAddTest, FreeSpaceIsSimulatedWithoutTouchingTheCells) {
    FillAllBut({&Inv(0), &Inv(1)});
    // Two free cells of 20 hold exactly 40, so 41 fails and 45 leaves 5. These queries must not
    // write to the real cells.
    EXPECT_TRUE(inventory().HasFreeSpace(Planks, 40));
    EXPECT_FALSE(inventory().HasFreeSpace(Planks, 41));
    EXPECT_EQ(inventory().GetCountLeft(Planks, 45), 5);
    EXPECT_TRUE(Inv(0).IsEmpty());
}

TEST_F(InventoryAddTest, ShopPackItemsMustFitTogether) {
    FillAllBut({&Inv(0)});
    const ItemsPack::ShopPackItem planks[] = {{Planks, 20}};
    const ItemsPack::ShopPackItem both[] = {{Planks, 20}, {Scrap, 20}};
    EXPECT_TRUE(inventory().HasFreeSpace(planks));
    // The planks use up the only free cell and the scrap finds none. Asking about each item
    // separately would miss this, so the pack has to be simulated as a whole.
    EXPECT_FALSE(inventory().HasFreeSpace(both));
}

TEST_F(InventoryAddTest, CountsAndLookupsSpanEveryCell) {
    Put(Inv(2), Planks, 5, 20);
    Put(Hot(4), Planks, 7, 20);
    inventory().activeSlot->SetActiveSlot(Hot(4), 4);
    EXPECT_EQ(inventory().GetCountAtInventory(Planks), 12);
    // Both cells hold planks, and the lookup returns the inventory's cell before the hotbar's.
    EXPECT_EQ(inventory().GetSlotByItem(Planks), &Inv(2));
    EXPECT_TRUE(inventory().HasItemOnHotbar(Planks));
    EXPECT_TRUE(inventory().HasItemInHand(Planks));
    EXPECT_FALSE(inventory().HasInventoryItem(Scrap));
    const ItemType any[] = {Scrap, Planks};
    EXPECT_TRUE(inventory().HasInventoryItemAny(any));
    // The 5 and 7 planks add up to 12 across both areas, so 12 is the largest amount that passes
    // and 13 fails.
    EXPECT_TRUE(inventory().HasResources({Torvane::InputItem{database().items[0], 12}}));
    EXPECT_FALSE(inventory().HasResources({Torvane::InputItem{database().items[0], 13}}));
}

}  // namespace
}  // namespace items_test
