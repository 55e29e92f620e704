// The popup that trades pearls for the doubloons an item lacks, one for one.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

// Drives the exchange popup with a purse of 30 doubloons and a varying number of pearls. Each test
// sets the pearls, asks for an item of 50 and presses accept, then reads the purse, the popup, the
// shop window and how often the purchase was continued.
class DoubloonExchangeTest : public ui_test::UiTestWorld {
protected:
    DoubloonExchangeTest() {
        // The shop is registered on the UI manager because the refusal test expects the popup to
        // open it from there.
        ui.shopWindow = engine::Ref<ShopWindow>(Window<ShopWindow>("Shop"));
        money.model().MoneyPvPDoubloon = 30;
    }
    // An item of 50 doubloons asks for the 20 the player lacks.
    void AskForTheItem() {
        popup.Init(50 - money.GetMoneyPvPDoubloon(), [this] { ++continued; });
        app().Step();
    }

    // The three references are bound in this order before the constructor body runs, so the body
    // can already use ui and money.
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    PvPDoubloonNotEnoughPopup& popup = Window<PvPDoubloonNotEnoughPopup>("Exchange");
    int continued = 0;
};

TEST_F(DoubloonExchangeTest, FortyPearlsBuyTheTwentyMissingDoubloonsAndTheItemIsTakenAgain) {
    money.model().Money = 40;
    AskForTheItem();
    EXPECT_EQ(popup.needPearl(), 20);
    popup.Button_Accept();
    // One pearl pays for one doubloon: 40 - 20 leaves 20 pearls and 30 + 20 makes 50 doubloons,
    // just the item's price.
    EXPECT_EQ(money.GetMoneyPearl(), 20);
    EXPECT_EQ(money.GetMoneyPvPDoubloon(), 50);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ui.shopWindow->isOpen());
}

TEST_F(DoubloonExchangeTest, NineteenPearlsExchangeNothingAndOpenTheShopOnPearls) {
    money.model().Money = 19;
    AskForTheItem();
    popup.Button_Accept();
    // The exchange is all or nothing. With 19 pearls for 20 missing doubloons nothing is spent,
    // and the popup stays open under the shop without continuing the purchase.
    EXPECT_EQ(money.GetMoneyPearl(), 19);
    EXPECT_EQ(money.GetMoneyPvPDoubloon(), 30);
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(ui.shopWindow->isOpen());
    EXPECT_EQ(ui.shopWindow->currentPage, ShopWindow::ShopPage::Perls);
}

}  // namespace
