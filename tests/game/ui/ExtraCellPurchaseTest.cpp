/*
 * Checks the purchase of extra inventory cells, both by a direct call and through the button at
 * the end of the inventory grid. The fixture assembles the managers, windows and slot templates by
 * hand, with fixed prices so that the balances can be worked out. A test writes a bought count and
 * a pearl balance into the money model, makes the purchase, then reads the count back through the
 * inventory and the balance through the money manager. When pearls fall short, the shop window's
 * current page shows that the player was sent there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Templates.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/ExtraCellPurchases.hpp"
#include "game/ui/slots/SlotCreators.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Slots::BaseSlotUI;
using Torvane::UI::Slots::BuyAdditionalSlot;
using Torvane::UI::Slots::BuyExtraCells;
using Torvane::UI::Slots::InventorySlotCreator;
using Torvane::UI::Slots::InventorySlotUI;

// The inventory grid with its buy button, the purchase popup, the shop and the currency store,
// whose pack of all remaining cells costs 1000 pearls.
class ExtraCellPurchaseTest : public SlotTestWorld {
protected:
    // The reference members below are initialized before this body runs, so the managers and the
    // creator already exist when prices, windows and templates are attached to them.
    ExtraCellPurchaseTest() {
        // The placeholders differ between the texts: {0} is the price in the first but the number
        // of remaining cells in the second, where {1} is the price.
        engine::Localization::Current().AddLanguage({"en", "English"},
                                                    {{"BuyAdditionalSlot/Button/BuyOne", "Buy one for {0}"},
                                                     {"BuyAdditionalSlot/Button/BuyAll", "Buy {0} for {1}"}});
        engine::Localization::Current().SetLanguage("en");
        // The single-cell price is a base that grows with the cells already bought, while the
        // large pack costs the same 1000 whether seven or three cells remain.
        money._itemsPack = {{.itemPackType = ItemPackType::INVENTORY_SLOT_1, .pricePack = 320},
                            {.itemPackType = ItemPackType::INVENTORY_SLOT_10, .pricePack = 1000}};
        ui.shopWindow = engine::Ref<ShopWindow>(Window<ShopWindow>("Shop"));
        auto& popup = Window<BuyAdditionalSlotWindow>("BuyAdditionalSlot");
        popup.buyOneButton = Button("BuyOne");
        popup.buyAllButton = Button("BuyAll");
        popup.buyOneButtonText = Label("BuyOneText");
        popup.buyAllButtonText = Label("BuyAllText");
        ui.BuyAdditionalSlotWindow = engine::Ref<BuyAdditionalSlotWindow>(popup);
        offer = &popup;
        // The creator refers to templates by name, so the names registered here must match
        // slotTemplate and buyButtonTemplate below.
        app().templates().Register("InventorySlot", [](engine::SceneObject& root) {
            auto& view = root.AddComponent<InventorySlotUI>();
            view.toggle = engine::Ref<BaseSlotToggle>(root.AddComponent<BaseSlotToggle>());
        });
        app().templates().Register("BuySlot", [](engine::SceneObject& root) {
            root.AddComponent<BuyAdditionalSlot>().buyButton =
                engine::Ref<engine::ui::Button>(root.AddComponent<engine::ui::Button>());
        });
        creator.slotTemplate = "InventorySlot";
        creator.buyButtonTemplate = "BuySlot";
        creator.container = engine::Ref<engine::SceneObject>(engine::ui::CreateUiObject("Grid"));
    }
    static engine::Ref<engine::ui::Button> Button(const char* name) {
        return engine::Ref<engine::ui::Button>(
            engine::ui::CreateUiObject(name).AddComponent<engine::ui::Button>());
    }
    static engine::Ref<engine::ui::Text> Label(const char* name) {
        return engine::Ref<engine::ui::Text>(
            engine::ui::CreateUiObject(name).AddComponent<engine::ui::Text>());
    }
    // Sets the starting state and buys nothing itself. The page is cleared because one window
    // serves the whole test: a page left open by an earlier case would otherwise pass for one
    // opened by the next.
    void Buy(int32_t bought, int32_t pearls) {
        money.model().BoughtAdditionalSlots = bought;
        money.model().Money = pearls;
        ui.shopWindow->currentPage = ShopPage::None;
    }
    BuyAdditionalSlotWindow& popup() { return *offer; }
    // Builds the grid for the current count, then clicks the last child, since the buy button
    // comes after the cells. A failed ASSERT leaves just this helper, so the caller still has to
    // check that the popup opened.
    void ClickGridBuyButton() {
        std::vector<BaseSlotUI*> views;
        creator.CreateSlots(views, {}, {});
        const auto& children = creator.container->transform().children();
        ASSERT_FALSE(children.empty());
        BuyAdditionalSlot* buy = children.back()->gameObject().GetComponent<BuyAdditionalSlot>();
        ASSERT_NE(buy, nullptr);
        buy->buyButton->onClick().Raise();
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    ShopManager& shop = engine::SceneObject::Create("Shop").AddComponent<ShopManager>();
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    InventorySlotCreator& creator =
        engine::SceneObject::Create("Creator").AddComponent<InventorySlotCreator>();
    BuyAdditionalSlotWindow* offer = nullptr;
};

TEST_F(ExtraCellPurchaseTest, CellsAreBoughtForTheirPearlsElseTheShopOpensOnItsPearlsPage) {
    struct Case {
        const char* name;
        int32_t bought;
        int32_t pearls;
        bool all;
        int32_t boughtAfter;
        int32_t pearlsAfter;
        bool shopOpened;
    };
    // Both refusals are one pearl short. A price of 320 with none bought and 800 with three fits a
    // rise of 160 per bought cell, so the third costs 640 and 639 is refused; the pack is refused
    // at 999. A refusal leaves count and pearls unchanged.
    const Case cases[] = {
        {"the first cell costs the base price", 0, 400, false, 1, 80, false},
        {"each bought cell adds to the next one's price", 2, 639, false, 2, 639, true},
        {"all remaining cells for the pack's price", 7, 1200, true, 10, 200, false},
        {"too few pearls for all of them", 7, 999, true, 7, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buy(c.bought, c.pearls);
        EXPECT_EQ(BuyExtraCells(c.all), !c.shopOpened);
        EXPECT_EQ(inventory().GetBoughtAdditionalSlots(), c.boughtAfter);
        EXPECT_EQ(money.GetMoneyPearl(), c.pearlsAfter);
        EXPECT_EQ(ui.shopWindow->currentPage == ShopPage::Perls, c.shopOpened);
    }
}

TEST_F(ExtraCellPurchaseTest, TheGridsBuyButtonOffersOneOrAllRemainingCellsAndBuysTheChosenOffer) {
    // Three bought leave seven of the ten, and the fourth costs 320 + 3 * 160 = 800, which brings
    // 2000 pearls down to 1200.
    Buy(3, 2000);
    ClickGridBuyButton();
    ASSERT_TRUE(popup().IsOpenWindow());
    EXPECT_EQ(popup().buyOneButtonText->text(), "Buy one for 800");
    EXPECT_EQ(popup().buyAllButtonText->text(), "Buy 7 for 1000");
    EXPECT_TRUE(popup().buyAllButton->interactable());

    popup().buyOneButton->onClick().Raise();
    EXPECT_FALSE(popup().IsOpenWindow());
    EXPECT_EQ(inventory().GetBoughtAdditionalSlots(), 4);
    EXPECT_EQ(money.GetMoneyPearl(), 1200);
    // A manager created after the purchase has to take its count from storage, not from the first
    // manager's memory.
    MoneyManager& reread = engine::SceneObject::Create("Reread").AddComponent<MoneyManager>();
    EXPECT_EQ(reread.model().BoughtAdditionalSlots, 4) << "saved with the payment";

    // With one cell left, buying all of them is not offered; the grid ends without a button at 10.
    Buy(9, 2000);
    ClickGridBuyButton();
    EXPECT_FALSE(popup().buyAllButton->interactable());
    popup().buyOneButton->onClick().Raise();
    EXPECT_EQ(inventory().GetAvailableToBuySlotsCount(), 0);
    std::vector<BaseSlotUI*> views;
    creator.CreateSlots(views, {}, {});
    EXPECT_EQ(
        creator.container->transform().children().back()->gameObject().GetComponent<BuyAdditionalSlot>(),
        nullptr);
}

}  // namespace
}  // namespace ui_test
