/*
 * Checks the cell container of things lying in the world: filling it, its JSON form, handing its
 * contents to an inventory and removing surplus signal pistols. SlotModel keeps parallel arrays,
 * one entry per cell in each, while SlotModel_t is a single cell as a record. OnPickup moves cells
 * into the local player's inventory and TryPickup into a list of cells passed in; both list what
 * was taken and leave the rest in the model.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/items/SlotModelSimple.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/items/ItemsTest.hpp"

namespace items_test {
namespace {

using enum ItemType;

class SlotModelTest : public ItemsTest {
protected:
    // Init sizes the arrays, so it has to come before any cell is filled.
    SlotModel& Model(int32_t cells) {
        SlotModel& model = engine::SceneObject::Create("Pickable").AddComponent<SlotModel>();
        model.Init(cells);
        return model;
    }
};

// For three cells the valid indexes are 0 to 2; reads outside give no value and writes outside do
// not throw.
TEST_F(SlotModelTest, IndexErrorsAreAbsorbed) {
    SlotModel& model = Model(3);
    model.AddToModel(2, Planks, 5);
    EXPECT_FALSE(model.GetSlotModelAt(-1).has_value());
    EXPECT_FALSE(model.GetSlotModelAt(3).has_value());
    model.AddToModel(3, Planks, 5);
    model.ResetSlotAt(99);
    // The planks put in cell 2 are expected to be gone after the two calls with bad indexes. Its
    // data is now an empty string, while cell 0, never written, still has none.
    EXPECT_EQ(model.propID, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(model.data[2].value_or("<null>"), "");
    EXPECT_FALSE(model.data[0].has_value());
    model.SetSlotModelAt(7, 1, 0, 1, 1, {});
    EXPECT_TRUE(model.IsQuantityItemZero());
}

// The axe and the pistol start at condition 100, planks and the scanner battery at 0. Stack sizes
// follow the item: 20 for planks, 1 for the others.
TEST_F(SlotModelTest, NewItemsCarryToolConditionsStacksAndFreshState) {
    SlotModel& model = Model(4);
    model.AddToModel(0, Axe, 1);
    model.AddToModel(1, Planks, 3);
    model.AddToModel(2, SignalPistol, 1);
    model.AddToModel(3, IslandScannerSupplyPower, 1);
    EXPECT_EQ(model.propCond, (std::vector<int32_t>{100, 0, 100, 0}));
    EXPECT_EQ(model.maxStack, (std::vector<int32_t>{1, 20, 1, 1}));
    EXPECT_EQ(model.data[1].value_or("<null>"), "");
    EXPECT_EQ(model.data[2].value_or("<null>"), R"({"currentAmmo":0})");
    SupplyPowerSaveData battery;
    ASSERT_TRUE(engine::DeserializeRecord(*model.data[3], battery));
    // The capacity is drawn from 2 to 4, so only the range can be checked, but a new battery is
    // always full.
    EXPECT_GE(battery.batteryCapacity, 2);
    EXPECT_LE(battery.batteryCapacity, 4);
    EXPECT_EQ(battery.batteryCapacity, battery.batteryMaxCapacity);
}

// The stack size is the given 7, not the 20 that AddToModel gives planks. The text lists item id,
// condition, stack, quantity and data; with no data it ends in a space.
TEST_F(SlotModelTest, CreateMakesTheQuantityTheStack) {
    const SlotModel_t record = SlotModel_t::Create(Planks, 7);
    EXPECT_EQ(record.maxStack, 7);
    EXPECT_EQ(record.quantity, 7);
    EXPECT_EQ(record.ToString(), "1 0 7 7 ");
}

// The JSON holds one array per field, and record i is entry i of each. Missing data is written as
// null and stays distinct from an empty string on the way back; data that is itself JSON is stored
// as an escaped string.
TEST_F(SlotModelTest, CellListsRoundTripThroughTheirJsonForm) {
    const std::vector<SlotModel_t> records{{1, 0, 20, 5, std::nullopt},
                                           {61, 80, 1, 1, R"({"currentAmmo":2})"}};
    const std::string json = SlotModelSimple::ToJson(records);
    EXPECT_EQ(json, R"({"propID":[1,61],"propCond":[0,80],"maxStack":[20,1],"quantity":[5,1],)"
                    R"("data":[null,"{\"currentAmmo\":2}"]})");
    const auto back = SlotModelSimple::FromJson(json);
    ASSERT_TRUE(back.has_value());
    const auto cells = static_cast<std::vector<SlotModel_t>>(*back);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].data.value_or("<null>"), *records[1].data);
    EXPECT_FALSE(cells[0].data.has_value());
    // Broken JSON gives no value instead of an empty list.
    EXPECT_FALSE(SlotModelSimple::FromJson("[1,").has_value());
}

// The shortest array sets the number of records: propCond has one entry, so ids 2 and 3 are
// dropped.
TEST_F(SlotModelTest, UnequalArraysFromOutsideGiveOnlyWholeRecords) {
    const auto cells = SlotModelSimple::FromJson(R"({"propID":[1,2,3],"propCond":[0],"maxStack":[1,1],)"
                                                 R"("quantity":[1,1,1],"data":[null,null,null]})");
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(static_cast<std::vector<SlotModel_t>>(*cells).size(), 1u);
}

// Cell 0 holds 17 of 20 planks and the others are full, so 3 of the 5 planks fit and 2 stay. That
// partial move ends the pickup with false, and the axe in the next cell remains. The message names
// the 3 taken, not the 5 offered.
TEST_F(SlotModelTest, APickupStopsAtTheFirstCellThatDoesNotFitWhole) {
    auto& toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    FillAllBut({&Inv(0)});
    Put(Inv(0), Planks, 17, 20);
    SlotModel& pickable = Model(2);
    pickable.AddToModel(0, Planks, 5);
    pickable.AddToModel(1, Axe, 1);
    std::vector<SlotModel_t> taken;
    EXPECT_FALSE(pickable.OnPickup(taken));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].quantity, 3);
    EXPECT_EQ(pickable.quantity, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(toasts.lastMessage(), "+3 " + database().GetBaseItem(Planks)->GetLocalizedName());
    EXPECT_EQ(Inv(0).GetCount(), 20);
}

// Stone blocks the first cell, so the empty second one takes a full stack of 20 from the 25 planks
// and 5 stay behind. The pickup stops there and the scrap is not taken. The local inventory stays
// empty because TryPickup changes only the list it was given.
TEST_F(SlotModelTest, TheMastersReplayChangesOnlyItsCopy) {
    std::vector<SlotModel_t> guest(2);
    guest[0] = SlotModel_t{static_cast<int32_t>(Stone), 0, 10, 10, std::nullopt};
    SlotModel& pickable = Model(2);
    pickable.AddToModel(0, Planks, 25);
    pickable.AddToModel(1, Scrap, 1);
    std::vector<SlotModel_t> taken;
    EXPECT_FALSE(pickable.TryPickup(guest, taken));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].quantity, 20);
    EXPECT_EQ(pickable.quantity[0], 5);
    EXPECT_EQ(guest[1].quantity, 20);
    EXPECT_TRUE(Inv(0).IsEmpty());
}

TEST_F(SlotModelTest, APickableGivesOnlyOneSignalPistol) {
    SlotModel& pickable = Model(3);
    pickable.AddToModel(0, SignalPistol, 1);
    pickable.AddToModel(1, Planks, 1);
    pickable.AddToModel(2, SignalPistol, 1);
    pickable.FilterSignalPistol();
    // The pistol in the first cell stays and the later one is cleared to id 0. Cells are not moved
    // up, so the model keeps its length.
    EXPECT_EQ(pickable.propID, (std::vector<int32_t>{61, 1, 0}));
}

// The pistol is found in the saved chest's ids, so even the first one in the pickable is removed.
TEST_F(SlotModelTest, OfflineAPistolInAChestMeansNoneFromAPickable) {
    SBIBigChest chest;
    chest.IDs = {static_cast<int32_t>(SignalPistol)};
    save().SavingData.bigChests.push_back(chest);
    SlotModel& pickable = Model(1);
    pickable.AddToModel(0, SignalPistol, 1);
    pickable.FilterSignalPistol();
    EXPECT_TRUE(pickable.IsEmpty());
}

}  // namespace
}  // namespace items_test
