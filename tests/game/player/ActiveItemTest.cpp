/*
 * Checks how the player's hand follows the chosen slot: picking a cell sets the arms' animation
 * type and the on-screen buttons, and using the item takes from the cell or wears the tool. Most
 * tests build one-slot cells with MakeCell, pass them to the ActiveItem held by the player's
 * inventory, and read the outcome from the arms animator, the UI or the cell. The player's state
 * matters throughout, since it decides whether tools may be held, so the fixture starts in one
 * that allows them.
 */
#include <gtest/gtest.h>

#include "game/items/DatabaseItem.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;
using Button = engine::Ref<engine::SceneObject> BaseUIManager::*;

class ActiveItemTest : public PlayerTestWorld {
protected:
    ActiveItemTest() { player_.SetCurrentState(PlayerState::Stay); }

    // The cell has a single slot, so the item sits at index 0.
    SlotModel& MakeCell(ItemType item, int32_t quantity = 1) {
        SlotModel& cell = engine::SceneObject::Create("Cell").AddComponent<SlotModel>();
        cell.Init(1);
        cell.AddToModel(0, item, quantity);
        return cell;
    }

    ActiveItem& hand() { return *player_.Inventory->activeSlot; }
};

TEST_F(ActiveItemTest, AnotherCellReappliesButTheSameCellAndItemDoNot) {
    SlotModel& first = MakeCell(ItemType::Axe);
    SlotModel& second = MakeCell(ItemType::Axe);
    hand().SetActiveSlot(first, 0);
    ASSERT_EQ(player_.armsAnimator->AnimItemType(), 13);

    // A value the axe does not give, so it survives only if the slot is not applied again;
    // applying it would write 13.
    player_.armsAnimator->SetAnimItemType(-1);
    // A second axe changes the quantity but neither the cell nor the item, so the hand has nothing
    // to apply.
    first.AddToModel(0, ItemType::Axe, 1);
    hand().SetActiveSlot(first, 0);
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), -1) << "same cell, same item";

    // This cell holds an axe too, so the item alone would not show a change.
    hand().SetActiveSlot(second, 1);
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), 13) << "another cell";
    EXPECT_TRUE(ui_.chopButton->activeSelf());

    player_.armsAnimator->SetAnimItemType(-1);
    // Reset makes the hand forget what it last applied, so ApplySlot equips the axe although the
    // slot is unchanged.
    hand().Reset();
    hand().ApplySlot();
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), 13) << "a reset equips again";
}

TEST_F(ActiveItemTest, ToolsArePutDownWhileTheStateForbidsThemButOtherItemsAreHeld) {
    // Axe and bow fall back to 0, the empty hands. The pickaxe gets its own type, 306, and planks,
    // which are no tool, are held as usual with 1.
    const struct {
        ItemType item;
        int32_t armsType;
    } cases[]{{ItemType::Axe, 0}, {ItemType::Bow, 0}, {ItemType::Pickaxe, 306}, {ItemType::Planks, 1}};
    // The spear is taken while tools are still allowed, so the first case starts from a full hand.
    hand().SetActiveSlot(MakeCell(ItemType::Spear), 0);
    player_.SetCurrentState(PlayerState::Sit);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Hidden before each case, so a visible button could only come from this item.
        ui_.chopButton->SetActive(false);
        hand().SetActiveSlot(MakeCell(c.item), 0);
        EXPECT_EQ(player_.armsAnimator->AnimItemType(), c.armsType);
        EXPECT_FALSE(ui_.chopButton->activeSelf());
    }
}

TEST_F(ActiveItemTest, ButtonsFollowTheHeldItemWhenToolsMayBeUsed) {
    const struct {
        ItemType item;
        Button shown;
    } cases[]{{ItemType::Pickaxe, &BaseUIManager::buttonAttack},
              {ItemType::HookWithRopeDurable, &BaseUIManager::buttonHook},
              {ItemType::Bow, &BaseUIManager::buttonArrowTypeSwitch},
              {ItemType::HammerDurable, &BaseUIManager::buildingPlan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Shown on purpose, to prove that SetButtons hides it when the held item has a button of
        // its own.
        ui_.buttonInteract->SetActive(true);
        // The cell is put in place directly, without SetActiveSlot, so the buttons checked below
        // are the work of SetButtons alone.
        player_.Inventory->activeSlot->slotModel = MakeCell(c.item);
        hand().SetButtons();
        EXPECT_TRUE((ui_.*c.shown)->activeSelf());
        EXPECT_FALSE(ui_.buttonInteract->activeSelf());
    }
}

TEST_F(ActiveItemTest, DecreasingQuantityEmptiesTheCellBelowOne) {
    SlotModel& cell = MakeCell(ItemType::Planks, 5);
    hand().SetActiveSlot(cell, 0);
    hand().DecreaseQuantity(3);
    EXPECT_EQ(cell.quantity[0], 2);
    // Taking 3 from the remaining 2 would leave -1; the cell is emptied instead of keeping a count
    // below one.
    hand().DecreaseQuantity(3);
    EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(ActiveItemTest, AUseWearsTheHeldToolOnlyWhileItemWearIsOn) {
    engine::SceneObject::Create("Database").AddComponent<Torvane::Database::DatabaseItem>();
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    const struct {
        DamageItemType wear;
        int32_t condition;
    } cases[] = {{DamageItemType::None, 100}, {DamageItemType::Normal, 94}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wear));
        save.GameConfig.DamageItemType = c.wear;
        // Fills the slot afresh with condition 100, so each case starts from an unworn axe. One
        // use then leaves 100 with wear off and 94 with normal wear.
        hand_.SetSlotModelAt(0, static_cast<int32_t>(ItemType::Axe), 100, 1, 1, std::string());
        hand().DamageItem();
        EXPECT_EQ(hand_.propCond[0], c.condition);
    }
}

}  // namespace
}  // namespace player_test
