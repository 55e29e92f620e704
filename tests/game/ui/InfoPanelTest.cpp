/*
 * Drives the info panel controller through item names and through cell views, and reads back which
 * of its panels stand open. The fixture registers three panels in a fixed order, and Open()
 * reports their flags in that same order, so the expected vectors are read by position. The last
 * test leaves the controller aside and presses the learn button of a single item panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ToggleGroup.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Slots::BaseSlotUI;
using enum Torvane::ItemType;

// A controller with an item panel for planks and for rope, and a recipe panel for the hook.
class InfoPanelTest : public SlotTestWorld {
protected:
    InfoPanelTest() {
        // Registration order fixes the positions in Open(): planks 0, rope 1, hook 2.
        for (auto item : {Planks, Rope}) Add<ItemInfoWindow>(item);
        Add<CraftInfoWindow>(Hook);
        app().Step();
    }
    template <class W>
    void Add(Torvane::ItemType item) {
        auto& panel = Window<W>(engine::EnumName(item));
        panel.itemType = item;
        controller.panels.emplace_back(panel);
    }
    std::vector<bool> Open() {
        std::vector<bool> open;
        for (const auto& panel : controller.panels) open.push_back(panel->isOpen());
        return open;
    }

    InfoPanelController& controller =
        engine::ui::CreateUiObject("Panels").AddComponent<InfoPanelController>();
};

TEST_F(InfoPanelTest, RecipeSelectionOpensOnePanelAndTogglingOffClosesIt) {
    controller.ItemToggle(Hook, true);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, true}));
    controller.ItemToggle(Hook, false);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(controller.lastSelectedPanel, None);
    controller.ItemToggle(Hook, true);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, true})) << "off and on again reopens it";
    controller.ItemToggle(Planks, true);
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false})) << "another selection closes the first";
    // The planks panel was added as an ItemInfoWindow, so asking for a CraftInfoWindow gives null
    // although a panel for planks exists.
    EXPECT_EQ(controller.GetInfoWindow<CraftInfoWindow>(Planks), nullptr)
        << "the first match is of another kind";
    EXPECT_NE(controller.GetInfoWindow<CraftInfoWindow>(Hook), nullptr);
}

TEST_F(InfoPanelTest, CellSelectionShowsTheCellsItemAndAnEmptyCellClosesEverything) {
    BaseSlotUI& rope = MakeView("Rope");
    Put(*rope.slotModel, Rope, 3, 20);
    BaseSlotUI& empty = MakeView("Empty");
    controller.ItemToggle(rope, true);
    EXPECT_EQ(Open(), (std::vector<bool>{false, true, false}));
    // Besides opening, the panel must be bound to the very view that was passed in, not just to
    // one showing rope.
    EXPECT_EQ(controller.GetInfoWindow<ItemInfoWindow>(Rope)->slotUi.get(), &rope);
    controller.ItemToggle(empty, true);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(controller.lastSelectedPanel, None);
}

TEST_F(InfoPanelTest, TheLearnButtonLearnsTheBlueprintOfTheCellShown) {
    const auto blueprint = Torvane::Database::DatabaseItem::draftItems.front();
    BaseSlotUI& cell = MakeView("Blueprint");
    Put(*cell.slotModel, blueprint, 1, 1);
    ItemInfoWindow& panel = Window<ItemInfoWindow>("BlueprintPanel");
    // Without a view the press must not touch the cell; once bound, it uses up the single
    // blueprint there, which empties the cell.
    panel.Button_LearnDraft();
    EXPECT_FALSE(cell.IsEmpty()) << "no cell shown yet";
    panel.SetSlotView(cell);
    panel.Button_LearnDraft();
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_TRUE(PlayerDraftController::Local()->IsAlreadyLearned(blueprint));
}

}  // namespace
}  // namespace ui_test
