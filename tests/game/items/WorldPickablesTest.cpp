/*
 * Checks pickables placed in the world: keys, mineral rocks, arena weapons and gifts from a tree.
 * Apart from the arena weapon, they are followed through two effects, the items that land in the
 * player's inventory and the progress shown by an IslandPickableUIListener. The fixture makes its
 * player the current instance and offers the listener ten each of two keys and stone before a test
 * runs. ApplyContents stands for contents arriving from elsewhere, without a local pickup.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/items/PvPItemPickable.hpp"
#include "game/world/IslandPickableUIListener.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"
#include "tests/game/items/ItemsTest.hpp"

namespace items_test {
namespace {

class WorldPickablesTest : public ItemsTest {
protected:
    // counter_ is a member with its own initializer, so it already exists when this body runs and
    // can receive the tally.
    WorldPickablesTest() {
        Player::SetInstance(player_);
        Torvane::Island::IslandResourceCollector tally;
        for (ItemType item : {ItemType::KeyDoor1, ItemType::KeyDoor2, ItemType::Stone})
            tally.AddCollectedItem(item, kOffered);
        counter_.OnGenerationCompleted(tally);
    }
    static constexpr int32_t kOffered = 10;
    // Gives -1 for an item the listener does not list, which keeps it apart from a listed item
    // with nothing collected yet.
    int32_t Counted(ItemType item) const {
        for (const auto& [listed, counter] : counter_.SortedItems())
            if (listed == item) return counter->Current;
        return -1;
    }
    IslandPickableUIListener& counter_ =
        engine::SceneObject::Create("Counter").AddComponent<IslandPickableUIListener>();
};

// The inventory gets the key set in keyType, but the counter moves for KeyDoor1 whatever that type
// is. Contents that arrive already emptied run the success actions a second time.
TEST_F(WorldPickablesTest, AKeyReportsTheFirstKeyAndItsActionsRunAgainWhenEmptiedContentsArrive) {
    engine::SceneObject& object = engine::SceneObject::Create("Key");
    object.SetActive(false);
    auto& key = object.AddComponent<KeyDoorPickable>();
    key.keyType = ItemType::KeyDoor2;
    object.SetActive(true);
    int actions = 0;
    key.onPickupSuccessEvent.Subscribe([&actions] { ++actions; });
    key.OnPickUp(*player_);
    EXPECT_EQ(inventory().GetCountAtInventory(ItemType::KeyDoor2), 1);
    EXPECT_EQ(Counted(ItemType::KeyDoor1), 1) << "whatever its key type";
    EXPECT_EQ(Counted(ItemType::KeyDoor2), 0);
    EXPECT_EQ(actions, 1);
    key.ApplyContents(PickableWire{{static_cast<int16_t>(ItemType::KeyDoor2)}, {0}, {0}, {""}});
    EXPECT_EQ(actions, 2);
}

TEST_F(WorldPickablesTest, AMineralYieldsItsRangeAndIsTakenWithoutAnimationWhenItDies) {
    std::set<int32_t> yields;
    // The count is random and both ends, 2 and 4, are included. With even odds, 40 rocks miss one
    // of the three values about three times in ten million runs.
    for (int rock = 0; rock < 40; ++rock) {
        engine::SceneObject& object = engine::SceneObject::Create("Rock");
        // Kept inactive while the fields are set, because the count is rolled on activation and
        // must see the range and the item type.
        object.SetActive(false);
        auto& mineral = object.AddComponent<MineralPickable>();
        mineral.resourceItemType = ItemType::Stone;
        mineral.minCount = 2;
        mineral.maxCount = 4;
        mineral.initOnCreate = true;
        object.SetActive(true);
        yields.insert(mineral.rolledCount);
        engine::DestroyImmediate(object);
    }
    EXPECT_EQ(yields, (std::set<int32_t>{2, 3, 4}));

    engine::SceneObject& object = engine::SceneObject::Create("Rock");
    object.SetActive(false);
    auto& mineral = object.AddComponent<MineralPickable>();
    mineral.resourceItemType = ItemType::Stone;
    // An equal minimum and maximum fix the yield at 3, so the amounts below can be checked
    // exactly.
    mineral.minCount = mineral.maxCount = 3;
    mineral.initOnCreate = true;
    object.SetActive(true);
    // The first hit of 25 leaves 5 of 30, so nothing is given; the second takes it below zero, and
    // only then does the stone reach the inventory and the counter.
    mineral.HP = 30.0f;
    mineral.OnTakenDamage(25, true);
    EXPECT_EQ(inventory().GetCountAtInventory(ItemType::Stone), 0);
    mineral.OnTakenDamage(25, true);
    EXPECT_EQ(inventory().GetCountAtInventory(ItemType::Stone), 3);
    EXPECT_EQ(Counted(ItemType::Stone), 3);
}

// One bow goes in and two cells come out: a full stack of 20 arrows in cell 0 and the bow in cell
// 1. The view follows the item passed to Init, not the first cell, so just the bow's model is
// active.
TEST_F(WorldPickablesTest, AnArenaBowHoldsAFullStackOfArrowsFirstAndShowsTheBow) {
    // Arrows need a definition before MakeDatabase is called; the 20 here is the stack size
    // expected in cell 0.
    Define(ItemType::BowArrow_Level1, 20);
    MakeDatabase();
    engine::SceneObject& object = engine::SceneObject::Create("ArenaBow");
    auto& weapon = object.AddComponent<PvPItemPickable>();
    for (ItemType shown : {ItemType::Bow, ItemType::BowArrow_Level1, ItemType::Axe})
        weapon.ItemViews.push_back({shown, engine::SceneObject::Create(engine::EnumName(shown))});
    weapon.Init(SlotModel_t{static_cast<int32_t>(ItemType::Bow), 100, 1, 1, std::string("{}")});
    ASSERT_EQ(weapon.slotModel->length(), 2);
    EXPECT_EQ(weapon.slotModel->GetSlotModelAt(0)->ToString(),
              SlotModel_t({static_cast<int32_t>(ItemType::BowArrow_Level1), 0, 20, 20, ""}).ToString());
    EXPECT_EQ(weapon.slotModel->GetSlotModelAt(1)->itemType(), ItemType::Bow);
    EXPECT_TRUE(weapon.ItemViews[0].Model->activeSelf());
    EXPECT_FALSE(weapon.ItemViews[1].Model->activeSelf());
    EXPECT_FALSE(weapon.ItemViews[2].Model->activeSelf());
}

TEST_F(WorldPickablesTest, ATreeGiftReportsWhatWasTakenAndHidesWhenEmptiedToBeFilledAgain) {
    engine::SceneObject& object = engine::SceneObject::Create("Gift");
    auto& gift = object.AddComponent<ChristmasTreePickable>();
    std::string calls;
    // Used twice, to show that Init can refill the same gift after it was emptied. The callback
    // keeps a reference to `calls`, which therefore has to outlive it.
    const auto fill = [&] {
        gift.Init({SlotModel_t{static_cast<int32_t>(ItemType::Stone), 0, 10, 4, std::string()}},
                  [&calls](bool allTaken, const std::vector<SlotModel_t>& remaining) {
                      calls += (allTaken ? "all:" : "part:") + std::to_string(remaining[0].quantity) + " ";
                  });
    };
    fill();
    FillAllBut({&Inv(0)});
    // With 7 of 10 in the only open cell, 3 of the 4 stones fit. The callback reports the 1 left
    // over and the counter adds the 3 taken; a gift not yet empty stays visible.
    Put(Inv(0), ItemType::Stone, 7, 10);
    gift.OnPickUp(*player_);
    EXPECT_EQ(calls, "part:1 ");
    EXPECT_EQ(Counted(ItemType::Stone), 3) << "the quantities taken";
    EXPECT_TRUE(object.activeSelf());
    gift.ApplyContents(PickableWire{{static_cast<int16_t>(ItemType::Stone)}, {0}, {0}, {""}});
    EXPECT_FALSE(object.activeSelf()) << "emptied elsewhere: hidden";
    fill();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(gift.slotModel->GetSlotModelAt(0)->quantity, 4);
}

}  // namespace
}  // namespace items_test
