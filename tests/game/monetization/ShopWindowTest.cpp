/*
 * Drives the shop window through opening, page choice, purchase and exchange, using the packs and
 * offers set up by the content functions. The fixture creates the managers, and the tests open the
 * window either through OpenWindow or by changing the game state. A purchase begins at the button
 * of a pack view, and its outcome is read from the balance in MoneyManager. Item packs are paid
 * after a wait, so those tests let time pass before they check.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/ShopWindowLayout.hpp"
#include "content/shop/ShopContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/offers/ActiveOfferPageView.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/shop/ExchangePackView.hpp"
#include "game/monetization/shop/ItemPackView.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/shop/ShopTabUI.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace monetization_test {
namespace {

using Page = ShopWindow::ShopPage;
using Torvane::GameState;
using Torvane::Shop::SmartOffers::SmartOfferType;

// The game's shop window over the authored packs and offers, in a world without a player.
class ShopWindowTest : public ui_test::UiTestWorld {
protected:
    // Packs and offers are set up before the window is added, and shop can be used only after
    // AddShopWindow has filled ui.shopWindow. Tests start in the InGame state unless they set
    // another.
    ShopWindowTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("shop_player");
        content::SetUpShopPacks(money);
        content::SetUpSmartOffers(offers);
        offers.GenerateAllOffers();
        content::AddShopWindow(ui, canvas());
        shop = ui.shopWindow.get();
        game.SetGameState(GameState::InGame);
        app().Step();
    }
    // Asks for the tab's own switch, whereas PageShown asks whether its page is visible with all
    // its parents. A tab can be shown while its page is hidden.
    bool Shown(const engine::Ref<ShopTabUI>& tab) const { return tab->gameObject().activeSelf(); }
    bool PageShown(const engine::Ref<ShopTabUI>& tab) const {
        return tab->rectTransform->gameObject().activeInHierarchy();
    }
    // The type must belong to a pack that has a view in the window, since the result is
    // dereferenced.
    ItemPackView& PackView(ItemPackType type) const { return *shop->GetItemPackView(type); }
    // The currency store read again from its file.
    static MoneyManager& NextMoney() {
        return engine::SceneObject::Create("Money2").AddComponent<MoneyManager>();
    }

    // These members are initialised in the order they are written, all before the constructor body
    // that uses them.
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    z_EconomyManager& economy = engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    ShopManager& manager = engine::SceneObject::Create("ShopManager").AddComponent<ShopManager>();
    SmartOfferItemsController& offers =
        engine::SceneObject::Create("Offers").AddComponent<SmartOfferItemsController>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ShopWindow* shop = nullptr;
};

TEST_F(ShopWindowTest, InGameTheItemsPageGivesWayToAnActiveOffer) {
    shop->OpenWindow(Page::Items);
    app().Step();
    EXPECT_EQ(shop->currentPage, Page::Items);
    EXPECT_TRUE(PageShown(shop->itemsShopTab));
    EXPECT_FALSE(Shown(shop->activeTemporaryOffers));
    // Closed on purpose: an active offer takes the place of the items when the window opens, while
    // a call on an open window just switches pages.
    shop->CloseWindow();

    ASSERT_TRUE(offers.TryActiveOffer(SmartOfferType::HookDurable));
    shop->OpenWindow(Page::Items);
    app().Step();
    EXPECT_EQ(shop->currentPage, Page::ActiveOfferTemporary);
    EXPECT_TRUE(PageShown(shop->activeTemporaryOffers));
    EXPECT_FALSE(PageShown(shop->itemsShopTab));
    EXPECT_TRUE(Shown(shop->itemsShopTab)) << "its tab stays to switch to";
    EXPECT_TRUE(shop->activeOfferPageView->hookDurableOffer->activeSelf());
    EXPECT_FALSE(shop->activeOfferPageView->hammerDurableOffer->activeSelf());

    shop->OpenWindow(Page::ExchangePearls);
    EXPECT_EQ(shop->currentPage, Page::ExchangePearls) << "the open shop only switches its page";
    EXPECT_TRUE(PageShown(shop->exchangeShellTab));
    EXPECT_FALSE(PageShown(shop->activeTemporaryOffers));
}

TEST_F(ShopWindowTest, TheMainMenuNeverShowsTheItems) {
    game.SetGameState(GameState::MainMenu);
    // Three different requests end on the same page, even the exchange page that can be opened in
    // game. Closing in each round makes the next call a real opening.
    for (const Page page : {Page::Items, Page::ActiveOfferTemporary, Page::ExchangePearls}) {
        shop->OpenWindow(page, true);
        app().Step();
        EXPECT_FALSE(Shown(shop->itemsShopTab)) << engine::EnumName(page);
        EXPECT_EQ(shop->currentPage, Page::Perls) << engine::EnumName(page);
        EXPECT_TRUE(PageShown(shop->perlsShopTab)) << engine::EnumName(page);
        shop->CloseWindow();
    }
    EXPECT_EQ(game.gameState(), GameState::MainMenu) << "closing outside the shop state changes nothing";
}

TEST_F(ShopWindowTest, ClosingTheShopStateReturnsToPlay) {
    // The state change alone brings the window up; the test does not call OpenWindow. Closing it
    // then leads the state back to InGame.
    game.ChangeState(GameState::Shop);
    app().Step();
    ASSERT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->currentPage, Page::Items);
    shop->Button_CloseWindow();
    EXPECT_EQ(game.gameState(), GameState::InGame);
}

TEST_F(ShopWindowTest, TheShopStateOpensOnTheActiveOffer) {
    // Started before the state changes, because the page is picked as the shop opens.
    ASSERT_TRUE(offers.TryActiveOffer(SmartOfferType::HammerDurable));
    game.ChangeState(GameState::Shop);
    app().Step();
    EXPECT_EQ(shop->currentPage, Page::ActiveOfferTemporary);
    EXPECT_TRUE(shop->activeOfferPageView->hammerDurableOffer->activeSelf());
}

TEST_F(ShopWindowTest, AShortPlayerIsSentToThePearlsAndPaysNothing) {
    money.AddMoneyPearl(100, true);
    shop->OpenWindow(Page::Items);
    PackView(ItemPackType::EXP_BOOST_2).Button_Buy();
    // Longer than the half second a purchase waits, so a late charge would show in the checks
    // below.
    StepSeconds(1.0f);
    EXPECT_EQ(shop->currentPage, Page::Perls);
    EXPECT_EQ(money.GetMoneyPearl(), 100);
    EXPECT_EQ(ShopManager::GetLocalExpMultiplayer(), 1);
}

TEST_F(ShopWindowTest, APurchaseWaitsHalfASecondUnderTheCoverAndASecondClickReplacesIt) {
    money.AddMoneyPearl(1000, true);
    shop->OpenWindow(Page::Items);
    PackView(ItemPackType::EXP_BOOST_2).Button_Buy();
    ASSERT_TRUE(manager.loadingPurchase);
    EXPECT_TRUE(manager.loadingPurchase->activeInHierarchy()) << "the cover takes the shop's clicks";
    // The cover has to be the last child of the window, at index childCount - 1, to lie over the
    // others.
    EXPECT_EQ(manager.loadingPurchase->transform().GetSiblingIndex(),
              static_cast<int>(shop->transform().childCount()) - 1);
    StepSeconds(0.2f);
    EXPECT_EQ(money.GetMoneyPearl(), 1000) << "nothing is paid while it waits";
    // The handler is called directly and not through a pointer click, so the cover does not stop
    // it.
    PackView(ItemPackType::EXP_BOOST_5).Button_Buy();
    // Now 0.2 + 0.6 = 0.8 seconds have passed since the first click, so both waits would be over.
    // The balance of 1000 - 300 = 700 shows that the first purchase was dropped.
    StepSeconds(0.6f);
    EXPECT_EQ(money.GetMoneyPearl(), 700) << "only the second pack is paid";
    EXPECT_EQ(ShopManager::GetLocalExpMultiplayer(), 5);
    EXPECT_FALSE(manager.loadingPurchase->activeSelf());
}

TEST_F(ShopWindowTest, AnExchangePackPaysPearlsAndTheCounterEndsOnTheBalance) {
    money.AddMoneyPearl(500, true);
    money.AddMoneyShell(7, true);
    shop->OpenWindow(Page::ExchangePearls);
    app().Step();
    ExchangePackView* exchange = nullptr;
    for (const auto& view : shop->ExchangePackViews)
        if (view->pack == ShellPearlsPackShopType::Exchange_ShellPearl_4) exchange = view.get();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->countText->text(), "150");
    EXPECT_TRUE(exchange->bonus->activeSelf());
    // An exchange is settled within the call, without the wait of an item pack: 500 - 400 = 100
    // pearls and 7 + 150 = 157 shells.
    exchange->Button_Buy();
    EXPECT_EQ(money.GetMoneyPearl(), 100);
    EXPECT_EQ(money.GetMoneyShell(), 157);
    EXPECT_EQ(shop->moneyTradeText->text(), "157");
    EXPECT_EQ(NextMoney().GetMoneyShell(), 157) << "saved";
}

TEST_F(ShopWindowTest, TheIconsOfAnExchangeDependOnItsPack) {
    struct Case {
        ShellPearlsPackShopType type;
        int32_t amount;
        int32_t icons;
        int32_t step;
    };
    for (const Case& c : {Case{ShellPearlsPackShopType::Exchange_ShellPearl_1, 25, 5, 5},
                          Case{ShellPearlsPackShopType::Exchange_ShellPearl_2, 75, 10, 7},
                          Case{ShellPearlsPackShopType::Exchange_ShellPearl_3, 180, 10, 18},
                          Case{ShellPearlsPackShopType::Exchange_ShellPearl_4, 150, 15, 15},
                          Case{ShellPearlsPackShopType::Exchange_ShellPearl_5, 400, 25, 16}}) {
        // A flight pairs a number of icons with a whole-number step. For 25 shells, 5 icons give a
        // step of 5. For 75, 10 icons would need 7.5, which is cut to 7, so ten steps reach only
        // 70 and the counter has to be set to the balance at the end.
        const ExchangePackView::Flight flight = ExchangePackView::FlightOf(c.type, c.amount);
        EXPECT_EQ(flight.icons, c.icons) << engine::EnumName(c.type);
        EXPECT_EQ(flight.step, c.step) << engine::EnumName(c.type);
    }
}

TEST_F(ShopWindowTest, TheCellPacksGoOnceEveryCellIsBought) {
    money.model().BoughtAdditionalSlots = 9;
    shop->UpdateViewItemsPack();
    // With 9 cells bought one is still to be had, and even the pack of ten stays on offer.
    EXPECT_TRUE(PackView(ItemPackType::INVENTORY_SLOT_10).gameObject().activeSelf());
    money.model().BoughtAdditionalSlots = 10;
    shop->UpdateViewItemsPack();
    EXPECT_FALSE(PackView(ItemPackType::INVENTORY_SLOT_1).gameObject().activeSelf());
    EXPECT_FALSE(PackView(ItemPackType::INVENTORY_SLOT_10).gameObject().activeSelf());
    // A hidden pack still gets its price text.
    EXPECT_EQ(PackView(ItemPackType::INVENTORY_SLOT_10).priceText->text(), "2400");
}

}  // namespace
}  // namespace monetization_test
