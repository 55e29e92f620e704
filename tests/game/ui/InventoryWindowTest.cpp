/*
 * Exercises the inventory window as the content lays it out, together with the hotbar, the delete
 * dialog and the gamepad support. The fixture builds both panels, then opens the inventory by a
 * change of game state, and the tests act through the window and its views while they check the
 * player's slot models behind them. View(i), Cell(i) and Hotbar(i) address the view, the inventory
 * cell and the hotbar cell at an index, so a move is seen as quantities passing between models.
 */
#include <gtest/gtest.h>

#include "content/scenes/HotbarLayout.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/ui/inventory/InventoryWindowGamepadSupport.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using enum Torvane::ItemType;

// The inventory window of the content, open beside the hotbar for the local player's cells.
class InventoryWindowTest : public SlotTestWorld {
protected:
    InventoryWindowTest() {
        content::RegisterHotbarTemplates(app());
        content::RegisterInventoryTemplates(app());
        ui.BottomPanelWindow = Window<BottomPanelWindow>("BottomPanelWindow");
        content::AddHotbarLayout(*ui.BottomPanelWindow);
        ui.BottomPanelWindow->CreateHotBarSlots(player);
        ui.InventoryWindow = Window<InventoryWindow>("InventoryWindow");
        content::AddInventoryLayout(*ui.InventoryWindow);
        ui.ConfirmDeleteItemWindow = Window<PopupWindow>("ConfirmDeleteItemWindow");
        events.Subscribe(z_GameEventId::DestroyInventoryItem, events.gameObject(),
                         [this](z_GameEventId) { ++destroyed; });
        app().Step();
        // No test opens the window directly: the state change does it, and the step after it lets
        // the opening settle before views are read.
        manager.ChangeState(GameState::InventoryMenu);
        app().Step();
    }
    InventoryWindow& window() { return *ui.InventoryWindow; }
    SlotModel& Hotbar(int i) { return *inventory().hotBar[static_cast<size_t>(i)]; }
    // This name hides the base class's Cell, which is why the two helpers below spell out
    // SlotTestWorld::Cell.
    SlotModel& Cell(int i) { return *inventory().onlyInventoryCells[static_cast<size_t>(i)]; }
    // An empty cell yields 0 and its contents are not read, so callers need no check of their own.
    int32_t Quantity(SlotModel& cell) { return cell.IsEmpty() ? 0 : SlotTestWorld::Cell(cell).quantity; }
    int32_t Item(SlotModel& cell) { return cell.IsEmpty() ? 0 : SlotTestWorld::Cell(cell).propID; }
    InventoryWindow::BaseSlotUI& View(int i) { return *window().inventorySlots[static_cast<size_t>(i)]; }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    z_GameEventManager& events = engine::SceneObject::Create("Events").AddComponent<z_GameEventManager>();
    int destroyed = 0;
};

TEST_F(InventoryWindowTest, OpeningShowsOneViewPerInventoryCellWithTheFirstSelected) {
    ASSERT_TRUE(IsOpen(ui.InventoryWindow));
    EXPECT_EQ(window().inventorySlots.size(), inventory().onlyInventoryCells.size());
    EXPECT_EQ(window().GetSelectedSlot(), &View(0));
}

TEST_F(InventoryWindowTest, ADoubleClickOnAToolPutsOneIntoEachEmptyHotbarCell) {
    // Of the cells 0 to 9 six are taken, and 1, 3, 4 and 9 are free. Five hammers give one to each
    // of these four, and one remains in the inventory.
    const int full[] = {0, 2, 5, 6, 7, 8};
    for (int i : full) Put(Hotbar(i), Planks, 1, 20);
    Put(Cell(0), Hammer, 5, 5);
    window().DoubleClick_InventorySlot(View(0));
    for (int i : {1, 3, 4, 9}) {
        EXPECT_EQ(Item(Hotbar(i)), static_cast<int32_t>(Hammer)) << i;
        EXPECT_EQ(Quantity(Hotbar(i)), 1) << i;
    }
    for (int i : full) EXPECT_EQ(Item(Hotbar(i)), static_cast<int32_t>(Planks)) << i;
    EXPECT_EQ(Quantity(Cell(0)), 1) << "what finds no empty cell stays";
}

TEST_F(InventoryWindowTest, ADoubleClickOnAResourceFillsEqualStacksFirst) {
    Put(Hotbar(0), Stone, 1, 10);
    // 15 planks have room for 5 of the 12, so this stack fills to 20 and the other 7 go to cell 1,
    // the first empty one, as stone holds cell 0.
    Put(Hotbar(3), Planks, 15, 20);
    Put(Cell(2), Planks, 12, 20);
    window().DoubleClick_InventorySlot(View(2));
    EXPECT_EQ(Quantity(Hotbar(3)), 20);
    EXPECT_EQ(Item(Hotbar(1)), static_cast<int32_t>(Planks));
    EXPECT_EQ(Quantity(Hotbar(1)), 7);
    EXPECT_TRUE(Cell(2).IsEmpty());
}

TEST_F(InventoryWindowTest, ADoubleClickOnAnEmptyCellMovesNothing) {
    Put(Hotbar(4), Rope, 3, 20);
    // Cell 1 was never filled, so the rope must stay whole and the free hotbar cells free.
    window().DoubleClick_InventorySlot(View(1));
    EXPECT_EQ(Quantity(Hotbar(4)), 3);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(Hotbar(i).IsEmpty()) << i;
}

TEST_F(InventoryWindowTest, TheDeleteAsksFirstAndAConfirmedOneIsCountedTwice) {
    Put(Cell(0), Scrap, 4, 20);
    window().SelectCell(0);
    window().Button_DeleteItem();
    EXPECT_EQ(manager.gameState(), GameState::DialogWindow);
    ASSERT_TRUE(IsOpen(ui.ConfirmDeleteItemWindow));
    // Refusing returns to the inventory state with the stack and the event count untouched.
    ui.ConfirmDeleteItemWindow->Button_No();
    EXPECT_EQ(manager.gameState(), GameState::InventoryMenu);
    EXPECT_EQ(Quantity(Cell(0)), 4);
    EXPECT_EQ(destroyed, 0);
    app().Step();

    window().Button_DeleteItem();
    ASSERT_TRUE(IsOpen(ui.ConfirmDeleteItemWindow));
    ui.ConfirmDeleteItemWindow->Button_Yes();
    EXPECT_EQ(manager.gameState(), GameState::InventoryMenu);
    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(destroyed, 2) << "the cell's delete and the window each raise the event";
}

TEST_F(InventoryWindowTest, ClosingReturnsToPlayAndLeavesNoViewSelected) {
    window().Button_Close();
    EXPECT_EQ(manager.gameState(), GameState::InGame);
    EXPECT_EQ(window().GetSelectedSlot(), nullptr);
}

TEST_F(InventoryWindowTest, AGamepadPickThenPlaceExchangesTwoCells) {
    auto& gamepad = ui.InventoryWindow->gameObject().AddComponent<InventoryWindowGamepadSupport>();
    Put(Cell(1), Rope, 6, 20);
    gamepad.TryMoveItem(&View(0));
    EXPECT_FALSE(gamepad._lastSelectedSlot) << "an empty cell is not picked";
    gamepad.TryMoveItem(&View(1));
    ASSERT_TRUE(gamepad._lastSelectedSlot);
    EXPECT_TRUE(View(1).Dragged());
    gamepad.TryMoveItem(nullptr);
    EXPECT_TRUE(gamepad._lastSelectedSlot) << "no selection keeps the pick";
    // The target is empty, so the exchange moves all 6 ropes to cell 3 and leaves cell 1 empty.
    gamepad.TryMoveItem(&View(3));
    EXPECT_FALSE(gamepad._lastSelectedSlot);
    EXPECT_FALSE(View(1).Dragged());
    EXPECT_TRUE(Cell(1).IsEmpty());
    EXPECT_EQ(Quantity(Cell(3)), 6);

    // The first call picks and the second names the same view: the pick ends and the 6 ropes stay.
    gamepad.TryMoveItem(&View(3));
    gamepad.TryMoveItem(&View(3));
    EXPECT_FALSE(gamepad._lastSelectedSlot) << "placing back on the picked cell only cancels";
    EXPECT_EQ(Quantity(Cell(3)), 6);
}

}  // namespace
}  // namespace ui_test
