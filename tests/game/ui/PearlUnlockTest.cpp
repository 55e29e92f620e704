/*
 * Spends pearls on a recipe's blueprint and checks the balance, the learned draft, the shop window
 * and the balance announcements. The fixture sets up a recipe that needs one blueprint, shows it
 * in a craft panel and records each announced balance. An unlock either takes the price and
 * teaches the draft, or leaves the balance alone and opens the shop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "game/ui/slots/PearlUnlocks.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::Database::CraftReceipt;
using enum Torvane::ItemType;

// A craft panel over a recipe that needs the hook's blueprint, a shop window and the pearl store.
class PearlUnlockTest : public SlotTestWorld {
protected:
    PearlUnlockTest() {
        ui.shopWindow = engine::Ref<ShopWindow>(Window<ShopWindow>("Shop"));
        recipe->output = Define(Hook, 1);
        recipe->needBlueprint = true;
        recipe->drafts = {kBlueprint};
        MakeDatabase();
        panel.Init(recipe);
        MoneyManager::PearlChanged().Subscribe([this](int32_t pearls) { announced.push_back(pearls); });
    }
    static constexpr Torvane::ItemType kBlueprint = DraftIslandScanner;

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    std::shared_ptr<CraftReceipt> recipe = std::make_shared<CraftReceipt>();
    Torvane::UI::Slots::CraftSlotInfoUI& panel =
        engine::ui::CreateUiObject("Panel").AddComponent<Torvane::UI::Slots::CraftSlotInfoUI>();
    std::vector<int32_t> announced;
};

TEST_F(PearlUnlockTest, ARecipeIsBoughtWithEnoughPearlsElseTheShopOpensOnItsPearlsPage) {
    struct Case {
        int32_t pearls;
        bool bought;
        int32_t left;
    };
    // The refused case runs first, while the blueprint is still unlearned. Then exactly 300 pearls
    // meet the price of 300 and leave 0, so the comparison includes equality.
    for (const Case& c : {Case{100, false, 100}, Case{300, true, 0}}) {
        money.model().Money = c.pearls;
        EXPECT_EQ(Torvane::UI::Slots::UnlockReceiptForPearls(panel, 300, recipe->drafts), c.bought);
        EXPECT_EQ(money.GetMoneyPearl(), c.left);
        EXPECT_EQ(player->GetComponentInChildren<PlayerDraftController>()->IsAlreadyLearned(kBlueprint),
                  c.bought);
        EXPECT_EQ(ui.shopWindow->isOpen(), !c.bought) << c.pearls << " pearls";
        if (ui.shopWindow->isOpen()) {
            EXPECT_EQ(ui.shopWindow->currentPage, ShopPage::Perls);
        }
        // Closing the shop and stepping a frame keeps the window opened by the refused purchase
        // from being taken for a result of the next case.
        ui.shopWindow->CloseWindow();
        app().Step();
    }
    EXPECT_TRUE(announced.empty()) << "buying a recipe does not announce the balance";
}

TEST_F(PearlUnlockTest, ClaimsStopAtZeroAndAreAnnouncedOnlyWhenAsked) {
    money.AddMoneyPearl(30, false);
    // Claiming 50 from 30 stops at 0 and announces that 0. The silent addition of 30 is absent
    // from the list, which holds new balances and not the amounts added or taken.
    money.ClaimMoneyPearl(50, true);
    EXPECT_EQ(money.GetMoneyPearl(), 0);
    money.AddMoneyPearl(7, true);
    EXPECT_EQ(announced, (std::vector<int32_t>{0, 7}));
}

}  // namespace
}  // namespace ui_test
