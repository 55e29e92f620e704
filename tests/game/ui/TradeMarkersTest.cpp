/*
 * Checks how a trader's likes and dislikes appear as markers on trade cells and as rows on a
 * flyer's panel. A trade cell follows the trader held in the static TraderOnDovo::LastInteraction,
 * while the flyer's rows come from two lists in the item's own data string. Tests fill a slot
 * model first, then refresh through UpdateView or SetSlotView, and read the result from active
 * flags and sprite names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Templates.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/info/InfoWindows.hpp"
#include "game/ui/slots/FlyerSlotInfoUI.hpp"
#include "game/ui/slots/InventoryTradeSlotUI.hpp"
#include "game/ui/trade/TradeAdsBoardItemShortUI.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Slots::FlyerSlotInfoUI;
using Torvane::UI::Slots::InventoryTradeSlotUI;
using enum Torvane::ItemType;

// A trader that wants planks and refuses stone, and the rows of its board.
class TradeMarkersTest : public SlotTestWorld {
protected:
    // The row template puts the icon on the same object as the row and gives the two moods
    // different sprite names, so a test can tell from the sprite which one a row was given.
    TradeMarkersTest() {
        trader.currentMention = TradeMentionData{{Planks, Rope}, {Stone}};
        app().templates().Register("BoardRow", [](engine::SceneObject& root) {
            auto& row = root.AddComponent<TradeAdsBoardItemShortUI>();
            row.itemMentionStatusIcon =
                engine::Ref<engine::ui::Image>(root.AddComponent<engine::ui::Image>());
            row.positiveItemSprite = "Wanted";
            row.negativeItemSprite = "Refused";
        });
    }
    // Markers start inactive, so an active one proves that the view switched it on.
    static engine::Ref<engine::SceneObject> Marker(const char* name) {
        engine::SceneObject& marker = engine::SceneObject::Create(name);
        marker.SetActive(false);
        return engine::Ref<engine::SceneObject>(marker);
    }
    struct Row {
        ItemType item;
        std::string statusSprite;
        bool operator==(const Row&) const = default;
    };
    // Children without a row component are skipped; the rest keep their order in the container.
    static std::vector<Row> Rows(const engine::SceneObject& container) {
        std::vector<Row> rows;
        for (engine::Transform* child : container.transform().children()) {
            const auto* row = child->gameObject().GetComponent<TradeAdsBoardItemShortUI>();
            if (row) rows.push_back({row->itemType, row->itemMentionStatusIcon->spriteName()});
        }
        return rows;
    }

    TraderOnDovo& trader = engine::SceneObject::Create("Trader").AddComponent<TraderOnDovo>();
};

TEST_F(TradeMarkersTest, ATradeCellMarksWhetherTheLastTraderWantsItsItem) {
    struct Case {
        const char* name;
        ItemType item;  // None: an empty cell
        bool talkedToTrader;
        bool positive;
        bool negative;
    };
    const Case cases[] = {
        {"wanted", Planks, true, true, false},        {"refused", Stone, true, false, true},
        {"not mentioned", Scrap, true, false, false}, {"empty cell", None, true, false, false},
        {"no trader", Planks, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view with new markers is made for each case, so no flag carries over from the case
        // before.
        auto& view = MakeView<InventoryTradeSlotUI>("TradeCell");
        view.positiveTradeItem = Marker("Positive");
        view.negativeTradeItem = Marker("Negative");
        if (c.item != None) Put(*view.slotModel, c.item, 1, 20);
        // The static outlives a single case, so it is set or emptied explicitly before the view is
        // refreshed.
        TraderOnDovo::LastInteraction() =
            c.talkedToTrader ? engine::Ref<TraderOnDovo>(trader) : engine::Ref<TraderOnDovo>();
        view.UpdateView();
        EXPECT_EQ(view.positiveTradeItem->activeSelf(), c.positive);
        EXPECT_EQ(view.negativeTradeItem->activeSelf(), c.negative);
    }
    // Planks are on the wanted list until the record is removed; then even they have no mood.
    trader.currentMention.reset();
    EXPECT_EQ(trader.GetMoodForItem(Planks), TradeMentionStatus::None) << "no mention, no mood";
}

TEST_F(TradeMarkersTest, AFlyersPanelListsTheWantedAndRefusedItemsOfItsData) {
    auto& panel = Window<ItemInfoWindow>("FlyerPanel");
    auto& body = panel.gameObject().AddComponent<FlyerSlotInfoUI>();
    body.positiveContainer = engine::Ref<engine::SceneObject>(engine::ui::CreateUiObject("Wanted"));
    body.negativeContainer = engine::Ref<engine::SceneObject>(engine::ui::CreateUiObject("Refused"));
    body.rowTemplate = "BoardRow";
    panel.SlotInfoUi = engine::Ref<Torvane::UI::Slots::BaseSlotInfoUI>(body);
    auto& flyer = MakeView("Flyer");
    // The lists hold item types as numbers: 6 and 4 become two wanted rows, and 1 becomes the
    // single refused row.
    flyer.slotModel->SetSlotModelAt(0, static_cast<int32_t>(Flyer), 0, 1, 1,
                                    R"({"positiveTradeItems":[6,4],"negativeTradeItems":[1]})");

    panel.SetSlotView(flyer);
    const std::vector<Row> wanted = Rows(*body.positiveContainer);
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].statusSprite, "Wanted");
    EXPECT_EQ(Rows(*body.negativeContainer), (std::vector<Row>{{static_cast<ItemType>(1), "Refused"}}));

    // A second flyer replaces the rows; one whose data does not read shows none.
    flyer.slotModel->SetSlotModelAt(0, static_cast<int32_t>(Flyer), 0, 1, 1, "not a mention");
    // The old rows must leave the containers inside this call, since no step runs before they are
    // counted. Unreadable data leaves both lists empty instead of keeping the previous flyer's
    // rows.
    panel.SetSlotView(flyer);
    EXPECT_TRUE(Rows(*body.positiveContainer).empty());
    EXPECT_TRUE(Rows(*body.negativeContainer).empty());
}

}  // namespace
}  // namespace ui_test
