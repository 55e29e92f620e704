/*
 * Buys a pack of planks with pearls and follows the purchase through its short wait to the
 * inventory and the balance, then over a restart of the app. Each test starts with 200 pearls and
 * the shop open. Goods and payment change together when the wait ends, so a restart during it must
 * leave the balance untouched.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ItemPackView.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;

// The booted game in play, with pearls to spend in its shop.
class BootedShopTest : public booted_test::BootedInGameTest {
protected:
    void SetUp() override {
        BootedInGameTest::SetUp();
        MoneyManager::Instance()->AddMoneyPearl(200, true);
        GameManager::Instance()->ChangeState(GameState::Shop);
        app().Step();
    }
    static int32_t Planks() { return Player::Instance()->Inventory->GetCountAtInventory(ItemType::Planks); }
    static int32_t Pearls() { return MoneyManager::Instance()->GetMoneyPearl(); }
    void StepSeconds(float seconds) {
        // Measured on the game's clock and not in frames, so the wait holds at any frame length
        // and overshoots by less than one frame.
        const float end = app().time().time() + seconds;
        while (app().time().time() < end) app().Step();
    }
};

TEST_F(BootedShopTest, APackBoughtInTheShopLandsInTheInventoryAndStaysPaidOverARestart) {
    ShopWindow& shop = *Ui().shopWindow;
    ASSERT_TRUE(shop.isOpen());
    EXPECT_EQ(shop.currentPage, ShopPage::Items);
    ItemPackView* wood = shop.GetItemPackView(ItemPackType::WOOD_PACK);
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(wood->gameObject().activeInHierarchy()) << "a fresh player sees the planks";
    const int32_t planks = Planks();

    wood->Button_Buy();
    app().Step();
    EXPECT_EQ(Planks(), planks) << "not before the purchase completes";
    EXPECT_EQ(Pearls(), 200);
    // Long enough for the purchase to complete: 20 planks arrive and 50 pearls go, 200 - 50 = 150.
    StepSeconds(0.6f);
    EXPECT_EQ(Planks(), planks + 20);
    EXPECT_EQ(Pearls(), 150);

    shop.Button_CloseWindow();
    app().Step();
    EXPECT_EQ(State(), GameState::InGame);
    EXPECT_EQ(Errors(), "");
    Restart();
    // Pearls() finds the manager anew, while shop and wood belong to the game before the restart
    // and must not be used here.
    EXPECT_EQ(Pearls(), 150) << "the lower balance was kept";
}

TEST_F(BootedShopTest, APackStillWaitingWhenTheGameEndsIsNeitherPaidNorGiven) {
    Ui().shopWindow->GetItemPackView(ItemPackType::WOOD_PACK)->Button_Buy();
    app().Step();
    // Makes sure the restart falls inside the wait; otherwise the unchanged balance would prove
    // nothing.
    ASSERT_TRUE(ShopManager::Instance()->isShowPreloader);
    Restart();
    EXPECT_EQ(Pearls(), 200);
    EXPECT_FALSE(ShopManager::Instance()->isShowPreloader);
}

}  // namespace
