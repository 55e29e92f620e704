/*
 * Fills the cells of a test player's inventory, runs spending, removal, hand-out, start-kit and
 * loading calls on it, and reads back cells, save records, log lines and dropped items. Most tests
 * set cells up with Put or FillAllBut, make a call or two, and look at the result through Inv and
 * Hot. Where an outcome depends on a scene component, such as GameManager, EntitiesManager or
 * PvPGameMode, the test adds that component before the call. StartKitTest reuses the fixture to
 * run a table of game configurations against the expected hotbar.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "tests/game/items/ItemsTest.hpp"
#include "tests/support/DroppedItems.hpp"

namespace items_test {
namespace {

using enum ItemType;
using Torvane::InputItem;
using Torvane::Building::Enums::BuildItemId;
using Torvane::Database::BuildingReceipt;

class InventorySpendTest : public ItemsTest {
protected:
    // The shared pointer gets an empty deleter because the database keeps owning the definition; a
    // normal deleter would free it a second time. The returned input must therefore not be used
    // after the database is replaced.
    InputItem Input(ItemType type, int32_t count) {
        return InputItem{
            std::shared_ptr<const BaseItem>(database().GetBaseItem(type), [](const BaseItem*) {}), count};
    }
    std::vector<ItemType> HotbarIds() {
        std::vector<ItemType> ids;
        for (const auto& cell : inventory().hotBar) ids.push_back(cell->GetItemType());
        return ids;
    }
    // Only the latitude is set, so two routes built from the same text serialize to the same
    // string and count as one island.
    static std::string Route(std::string latitude) {
        IslandRouteListData route;
        route.latitude = std::move(latitude);
        return engine::SerializeRecord(route);
    }
};

TEST_F(InventorySpendTest, CraftingNeverSpendsStacksOf999OrMore) {
    Put(Inv(0), Planks, 5, 20);
    Put(Inv(1), Planks, 999, 999);
    // The cost is 10, but just 5 planks lie in a stack that may be spent. Those 5 go, and the
    // other 5 are not taken from the stack of 999.
    inventory().SpendResources(Hammer, {Input(Planks, 10)}, 1);
    EXPECT_TRUE(Inv(0).IsEmpty());
    EXPECT_EQ(Inv(1).GetCount(), 999);
}

TEST_F(InventorySpendTest, BuildingTakesFromTheFirstCellsIncludingBigStacks) {
    Put(Inv(0), Planks, 5, 20);
    Put(Inv(1), Planks, 999, 999);
    auto receipt = std::make_shared<BuildingReceipt>();
    receipt->output.buildItemId = BuildItemId::Floor;
    receipt->inputs = {Input(Planks, 10)};
    // SpendResources gets only the piece id here, so the receipt that states the cost has to be in
    // the database before the call.
    database().buildingReceipts.push_back(receipt);
    inventory().SpendResources(BuildItemId::Floor);
    EXPECT_TRUE(Inv(0).IsEmpty());
    // The first cell pays 5 of the 10 planks and the second pays the rest: 999 - 5 = 994.
    EXPECT_EQ(Inv(1).GetCount(), 994);
    // Spending also updates the player's save record, with slot 1 matching Inv(1). The count is
    // asserted first because indexing a missing key would create an empty record and then read
    // past its slots.
    ASSERT_EQ(save().playerRecords.count("player0"), 1u);
    EXPECT_EQ(save().playerRecords["player0"].savingPlayerSlots[1].propQuant, 994);
}

TEST_F(InventorySpendTest, CraftingTakesFromTheRightmostHotbarCellFirst) {
    Put(Inv(0), Scrap, 3, 20);
    Put(Hot(9), Scrap, 3, 20);
    // Both cells could pay the 2 scrap alone, so the counts show which was chosen: hotbar cell 9
    // goes from 3 to 1 and the inventory cell keeps 3.
    inventory().SpendResources(Hammer, {Input(Scrap, 2)}, 1);
    EXPECT_EQ(Hot(9).GetCount(), 1);
    EXPECT_EQ(Inv(0).GetCount(), 3);
}

TEST_F(InventorySpendTest, InfiniteResourcesSpendNothing) {
    save().GameConfig.StartingResources = ::StartingResources::Infinity;
    engine::SceneObject::Create("Game").AddComponent<Torvane::GameManager>();
    Put(Inv(0), Scrap, 3, 20);
    inventory().SpendResources(Hammer, {Input(Scrap, 2)}, 1);
    EXPECT_EQ(Inv(0).GetCount(), 3);
}

TEST_F(InventorySpendTest, DoughTakesTheWaterOutOfTheCupAndWearsIt) {
    Put(Inv(0), CupFull, 1, 1, 100);
    // The full cup is an ingredient that is turned into an empty one, not used up. Its condition
    // falls by 13, from 100 to 87.
    inventory().SpendResources(Dough, {Input(CupFull, 1)}, 1);
    EXPECT_TRUE(Inv(0).IsItemType(Cup));
    EXPECT_EQ(Inv(0).propCond[0], 87);
    // With a condition of 10, less than the 13 lost above, the cup does not survive and the cell
    // ends up empty.
    Put(Inv(0), CupFull, 1, 1, 10);
    inventory().SpendResources(Dough, {Input(CupFull, 1)}, 1);
    EXPECT_TRUE(Inv(0).IsEmpty());
}

TEST_F(InventorySpendTest, APlainRemovalThatFallsShortIsLogged) {
    Put(Inv(0), Rope, 2, 20);
    // Removal takes what it finds and does not refuse a request it can't meet: 2 of 5 ropes go,
    // and the shortfall of 3 is what the log reports.
    inventory().RemoveFromInventory(Rope, 5);
    EXPECT_TRUE(Inv(0).IsEmpty());
    EXPECT_TRUE(log().Contains("Not found 3 items Rope for remove"));
}

TEST_F(InventorySpendTest, TheMastersRemovalOrderIgnoresUnpairedIds) {
    Put(Inv(0), Rope, 4, 20);
    const int32_t ids[] = {static_cast<int32_t>(Rope), static_cast<int32_t>(Scrap)};
    const int32_t counts[] = {3};
    // Ids and counts pair up by position. Scrap has no count, so it is passed over, while the rope
    // pair still applies: 4 - 3 = 1.
    inventory().RemoveItems(ids, counts);
    EXPECT_EQ(Inv(0).GetCount(), 1);
}

TEST_F(InventorySpendTest, HandingOutDropsWhatDoesNotFit) {
    engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    // With every other main cell full of stone, Hot(0) is the one place for planks. It takes a
    // stack of 20, the maximum from the definition, and 5 of the 25 are left to drop.
    FillAllBut({&Hot(0)});
    inventory().GiveItemPlayer(Planks, 25);
    EXPECT_EQ(Hot(0).GetCount(), 20);
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.quantity, 5);
    EXPECT_EQ(drops[0].record.maxStack, 20);
}

TEST_F(InventorySpendTest, HandingOutWithoutAnEntitiesManagerLogsWhatIsLost) {
    // Same split of 20 and 5 as above, but with no manager to create the drop the 5 planks are
    // gone, and the error line is the one trace of them.
    FillAllBut({&Hot(0)});
    inventory().GiveItemPlayer(Planks, 25);
    EXPECT_EQ(Hot(0).GetCount(), 20);
    EXPECT_TRUE(log().Contains("no EntitiesManager to drop 5 Planks", engine::LogLevel::Error));
}

TEST_F(InventorySpendTest, SalvageThatDoesNotFitIsDroppedWhereThePieceStood) {
    engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    auto receipt = std::make_shared<BuildingReceipt>();
    receipt->output.buildItemId = BuildItemId::Floor;
    receipt->inputs = {Input(Planks, 10), Input(Rope, 2)};
    database().buildingReceipts.push_back(receipt);
    // No cell is left out, so nothing salvaged can enter the inventory and whatever is returned
    // must show up as a drop.
    FillAllBut({});
    inventory().OnRestoreResourcesAfterDestroy(BuildItemId::Floor, 3, engine::Vector3{1.0f, 2.0f, 3.0f});
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    const auto& drop = drops[0];
    EXPECT_EQ(drop.record.itemType(), Planks);
    // The returned amount is checked as a range, 6 to 12, not as one number. The single drop also
    // shows that the 2 rope in the cost give nothing back here.
    EXPECT_GE(drop.record.quantity, 6);
    EXPECT_LE(drop.record.quantity, 12);
    EXPECT_EQ(drop.position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(InventorySpendTest, AddItemAtSlotClampsTheIndexAndAddsToTheQuantity) {
    // Index 99 lies past the 14 inventory-only cells, so both calls land in the last one, 13. The
    // second adds to the first, 4 + 4 = 8, and the stack limit of 20 comes from the planks
    // definition.
    inventory().AddItemAtSlot(99, Planks, 4, false);
    inventory().AddItemAtSlot(99, Planks, 4, false);
    EXPECT_EQ(Inv(13).GetCount(), 8);
    EXPECT_EQ(Inv(13).maxStack[0], 20);
}

// One configuration and the hotbar it should give. The list may stop at the last filled cell,
// since the test pads the rest.
struct KitCase {
    ::StartingResources resources;
    ::FloatingResources floating;
    bool creative;
    std::vector<ItemType> hotbar;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of KitCase.
void PrintTo(const KitCase& c, std::ostream* os) {
    *os << engine::EnumName(c.resources) << (c.creative ? " creative" : "") << " floating "
        << engine::EnumName(c.floating);
}

class StartKitTest : public InventorySpendTest, public ::testing::WithParamInterface<KitCase> {};

TEST_P(StartKitTest, TheKitFillsTheHotbar) {
    GameConfig config;
    config.StartingResources = GetParam().resources;
    config.FloatingResources = GetParam().floating;
    config.IsCreativeMode = GetParam().creative;
    inventory().AddGameItems(config);
    std::vector<ItemType> expected = GetParam().hotbar;
    // Padding to 10 cells makes the comparison cover the empty ones too; the row with an empty
    // list thus demands a hotbar with nothing in it.
    expected.resize(10, None);
    EXPECT_EQ(HotbarIds(), expected);
}

// Written out in full because the kit has a gap: the hook is in cell 0, food and water in cells 8
// and 9, and padding at the end could not express that.
const std::vector<ItemType> kSurvivalKit{HookWithRope, None, None, None,       None,
                                         None,         None, None, CannedFood, WaterBottle};

// The rows vary one kit by its neighbours. Creative mode swaps the survival kit for tools, and
// FloatingResources::None takes the hook away: a fast start begins with the hook when floating is
// Much, and with the hammer when it is None.
INSTANTIATE_TEST_SUITE_P(
    Kits, StartKitTest,
    ::testing::Values(
        KitCase{::StartingResources::None, ::FloatingResources::Normal, false, {}},
        KitCase{::StartingResources::Normal, ::FloatingResources::Normal, false, kSurvivalKit},
        KitCase{::StartingResources::Normal, ::FloatingResources::Normal, true, {HookWithRope, Hammer, Axe}},
        KitCase{::StartingResources::FastStart,
                ::FloatingResources::Much,
                false,
                {HookWithRope, Hammer, Axe, FishingRod}},
        KitCase{::StartingResources::FastStart, ::FloatingResources::None, false, {Hammer, Axe, FishingRod}},
        KitCase{::StartingResources::Infinity, ::FloatingResources::None, false, {Hammer, Axe}}));

TEST_F(InventorySpendTest, AFastStartAlsoGivesTenPlanksSeaweedAndScrap) {
    GameConfig config;
    config.StartingResources = ::StartingResources::FastStart;
    inventory().AddGameItems(config);
    EXPECT_EQ(Inv(0).GetCount(), 10);
    EXPECT_TRUE(Inv(1).IsItemType(Seaweed));
    EXPECT_TRUE(Inv(2).IsItemType(Scrap));
}

TEST_F(InventorySpendTest, ThePvPKitDependsOnTheMatchMode) {
    inventory().AddPvpRoomItems();
    EXPECT_EQ(HotbarIds()[0], Knukle);
    // The reset clears the first kit, so the second one is laid out from cell 0 again and the
    // first three cells can be compared.
    inventory().ResetPlayerInventory();
    engine::SceneObject::Create("Match").AddComponent<PvPGameMode>().PvPMode = PvPModeType::FreeMode;
    inventory().AddPvpRoomItems();
    const std::vector<ItemType> hotbar = HotbarIds();
    EXPECT_EQ(std::vector<ItemType>(hotbar.begin(), hotbar.begin() + 3),
              (std::vector<ItemType>{Hammer, Axe, Knukle}));
}

TEST_F(InventorySpendTest, AContinueGivesAHookOnlyToAPlayerWithoutOne) {
    // The old hook is half worn, which tells it apart from the new one: the reset empties its cell
    // and puts a hook with condition 100 in the first hotbar cell.
    Put(Inv(3), HookWithRope, 1, 1, 50);
    inventory().ResetPlayerInventoryForContinue();
    EXPECT_TRUE(Hot(0).IsItemType(HookWithRope));
    EXPECT_EQ(Hot(0).propCond[0], 100);
    EXPECT_TRUE(Inv(3).IsEmpty());
    // The player now has a hook, so this call must not add a second; the total stays 1.
    inventory().AddContinueItems();
    EXPECT_EQ(inventory().GetCountAtInventory(HookWithRope), 1);
}

TEST_F(InventorySpendTest, LoadingResizesTheRecordListToTheCells) {
    // The main cells number 14 + 10 = 24, so the last 6 of the 30 records are cut from the
    // caller's own list. Record 23 fills Hot(9).
    std::vector<BSIPlayerSlots> slots(30, BSIPlayerSlots{1, 3, 0, 20, "x"});
    inventory().LoadMainInventory(slots);
    EXPECT_EQ(slots.size(), 24u);
    EXPECT_EQ(Hot(9).GetCount(), 3);
    EXPECT_EQ(Hot(9).data[0].value_or("<null>"), "x");
    // Twenty records cover the 14 inventory cells and Hot(0) to Hot(5). The cells after that are
    // emptied and don't keep what the previous load put there.
    slots.assign(20, BSIPlayerSlots{1, 3, 0, 20, ""});
    inventory().LoadMainInventory(slots);
    EXPECT_EQ(Hot(5).GetCount(), 3);
    EXPECT_TRUE(Hot(6).IsEmpty());
    EXPECT_TRUE(Hot(9).IsEmpty());
    std::vector<BSIPlayerSlots> extra;
    inventory().LoadAdditionalInventory(extra);
    EXPECT_EQ(extra.size(), 10u);
}

TEST_F(InventorySpendTest, AnIslandThatTwoPagesShareUsesUpOnlyTheFirst) {
    const std::string page = Route("12N");
    Inv(1).SetSlotModelAt(0, static_cast<int32_t>(IslandScannerRoutePageSmall), 0, 1, 1, page);
    Inv(2).SetSlotModelAt(0, static_cast<int32_t>(IslandScannerRoutePageBig), 0, 1, 1, page);
    // This page's data can't be parsed, so ForEachRouteListDo passes over cell 3 and reports cells
    // 1 and 2 only.
    Inv(3).SetSlotModelAt(0, static_cast<int32_t>(IslandScannerRoutePageSmall), 0, 1, 1, "not json");
    IslandRouteListData route;
    route.latitude = "12N";
    std::vector<int32_t> seen;
    inventory().ForEachRouteListDo([&](int32_t index, const IslandRouteListData&) { seen.push_back(index); });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    // Both readable pages match this route, yet one call uses up a single page, the one in the
    // lower cell. A player with two pages for an island can go there twice.
    inventory().RemoveRouteList(route);
    EXPECT_TRUE(Inv(1).IsEmpty());
    EXPECT_FALSE(Inv(2).IsEmpty());
    EXPECT_TRUE(inventory().HasAnyRouteList());
}

TEST_F(InventorySpendTest, ChristmasPagesLeaveCellsAndChestsButTheEntriesStay) {
    Put(Inv(4), IslandScannerRoutePageChristmas, 1, 1);
    Put(Inv(5), KeyDoor2, 1, 1);
    SBIRefrigerator chest;
    // The lists run in parallel by index. Removal blanks entry 0 in place with id 0, quantity 0
    // and empty data; erasing it would shift the 5 items of entry 1 to another slot.
    chest.IDs = {126, 1};
    chest.quants = {1, 5};
    chest.data = {"{}", ""};
    save().SavingData.refrigerators.push_back(chest);
    inventory().RemoveChristmasRouteList();
    inventory().RemoveKeys();
    EXPECT_TRUE(Inv(4).IsEmpty());
    EXPECT_TRUE(Inv(5).IsEmpty());
    const SBIBaseChest& kept = save().SavingData.refrigerators[0];
    EXPECT_EQ(kept.IDs, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(kept.quants, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(kept.data->at(0), "");
}

}  // namespace
}  // namespace items_test
