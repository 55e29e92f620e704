/*
 * Checks the creators that fill the inventory and chest grids with slot views. The fixture
 * registers small templates for the views and the buy button, gives each creator the template
 * names and a container, and keeps one views list that the creators refill. A call to CreateSlots
 * binds the views to the cells in order and passes clicks on to the given actions; calling it
 * again replaces the earlier grid. The counts therefore look at both the list and the container's
 * children, which differ by the buy button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Templates.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/slots/SlotCreators.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Slots::BaseSlotUI;
using Torvane::UI::Slots::BuyAdditionalSlot;
using Torvane::UI::Slots::ChestCellsCreator;
using Torvane::UI::Slots::ChestSlotUI;
using Torvane::UI::Slots::InventorySlotCreator;
using Torvane::UI::Slots::InventorySlotUI;
using enum Torvane::ItemType;

// Builds the least a slot template needs here: the view and a toggle on the same object, with the
// view pointing at it. Clicks are sent through that toggle.
template <class V>
void SlotView(engine::SceneObject& root) {
    auto& view = root.AddComponent<V>();
    view.toggle = engine::Ref<BaseSlotToggle>(root.AddComponent<BaseSlotToggle>());
}

// The inventory and chest grids, made from test templates of their views and the buy button.
class SlotCreatorTest : public SlotTestWorld {
protected:
    // The creators are members and so exist before this body. Their template names must match the
    // ones registered here, since a name is their only link to a template.
    SlotCreatorTest() {
        engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        app().templates().Register("InventorySlot", SlotView<InventorySlotUI>);
        app().templates().Register("ChestSlot", SlotView<ChestSlotUI>);
        app().templates().Register("BuySlot", [](engine::SceneObject& root) {
            root.AddComponent<BuyAdditionalSlot>().buyButton =
                engine::Ref<engine::ui::Button>(root.AddComponent<engine::ui::Button>());
        });
        inventoryCreator.slotTemplate = "InventorySlot";
        inventoryCreator.buyButtonTemplate = "BuySlot";
        inventoryCreator.container = engine::Ref<engine::SceneObject>(engine::ui::CreateUiObject("Grid"));
        chestCreator.slotTemplate = "ChestSlot";
        chestCreator.container = engine::Ref<engine::SceneObject>(engine::ui::CreateUiObject("ChestGrid"));
    }
    size_t GridChildren(const engine::SceneObject& grid) { return grid.transform().children().size(); }
    // Being present is not enough: the button has to be the last child, after all the cells. An
    // empty grid counts as having none.
    bool GridEndsWithBuyButton() {
        const auto& children = inventoryCreator.container->transform().children();
        return !children.empty() &&
               children.back()->gameObject().GetComponent<BuyAdditionalSlot>() != nullptr;
    }
    ::Chest& MakeChest(int32_t cells) {
        engine::SceneObject& object = engine::SceneObject::Create("Chest");
        ::Chest& chest = object.AddComponent<::Chest>();
        for (int32_t i = 0; i < cells; ++i) {
            // The cells are children of the chest object, and chest.slots keeps them in creation
            // order, which the views are later compared with.
            auto& cell = engine::SceneObject::Create("Cell", &object.transform()).AddComponent<SlotModel>();
            cell.Init(1);
            chest.slots.emplace_back(cell);
        }
        return chest;
    }

    InventorySlotCreator& inventoryCreator =
        engine::SceneObject::Create("Creator").AddComponent<InventorySlotCreator>();
    ChestCellsCreator& chestCreator =
        engine::SceneObject::Create("ChestCreator").AddComponent<ChestCellsCreator>();
    std::vector<BaseSlotUI*> views;
};

TEST_F(SlotCreatorTest, TheInventoryGridShowsBoughtCellsAndTheBuyButtonUntilAllAreBought) {
    struct Case {
        int bought;
        size_t views;
        bool buyButton;
    };
    // The grid has 14 cells before any purchase, so 3 bought give 17 and 10 give 24. The container
    // holds one child more while the button is shown: 15, 18, then 24 once nothing is left to buy.
    for (const Case& c : {Case{0, 14, true}, Case{3, 17, true}, Case{10, 24, false}}) {
        SCOPED_TRACE(c.bought);
        // Starts at the number already bought because the cases share one inventory: the second
        // pass unlocks 3 cells and the third 7 more.
        for (int32_t i = inventory().GetBoughtAdditionalSlots(); i < c.bought; ++i) inventory().UnlockInventorySlot();
        // The same list is passed on every pass, so views left over from an earlier grid would
        // show up in its size.
        inventoryCreator.CreateSlots(views, {}, {});
        EXPECT_EQ(views.size(), c.views);
        EXPECT_EQ(GridChildren(*inventoryCreator.container), c.views + (c.buyButton ? 1 : 0));
        EXPECT_EQ(GridEndsWithBuyButton(), c.buyButton);
    }
    // After the last pass each view must hold the very cell at its own index; a right count with
    // mixed-up cells would fail here.
    const auto cells = inventory().OnlyInventoryCells();
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->slotModel.get(), cells[i].get()) << i;
}

TEST_F(SlotCreatorTest, ClicksOnTheViewsReachTheWindowsActions) {
    Put(*inventory().OnlyInventoryCells()[2], Rope, 4, 20);
    std::vector<const BaseSlotUI*> singles, doubles;
    inventoryCreator.CreateSlots(
        views, [&](BaseSlotUI& view) { singles.push_back(&view); },
        [&](BaseSlotUI& view) { doubles.push_back(&view); });
    engine::ui::PointerEventData click;
    // Both clicks carry the same time, so the second falls close enough to the first to make a
    // double click.
    click.clickTime = engine::CurrentTime().unscaledTime();
    views[2]->toggle->OnPointerClick(click);
    views[2]->toggle->OnPointerClick(click);
    StepSeconds(0.5f);
    // A double click does not swallow the single ones: two clicks give two single actions and one
    // double.
    EXPECT_EQ(singles, (std::vector<const BaseSlotUI*>{views[2], views[2]}));
    EXPECT_EQ(doubles, std::vector<const BaseSlotUI*>{views[2]});
}

TEST_F(SlotCreatorTest, OpeningAnotherChestRebuildsItsGridFromNothing) {
    ::Chest& first = MakeChest(6);
    ::Chest& second = MakeChest(3);
    chestCreator.CreateSlots(first, views, {});
    EXPECT_EQ(views.size(), 6u);
    // The smaller chest comes second, so views kept from the first would leave more than 3.
    chestCreator.CreateSlots(second, views, {});
    // The container is counted after a step, by which time the first chest's six views must be
    // gone from it.
    app().Step();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(GridChildren(*chestCreator.container), 3u);
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->slotModel.get(), second.slots[i].get());
}

}  // namespace
}  // namespace ui_test
