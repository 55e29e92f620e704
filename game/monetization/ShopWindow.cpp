/*
 * Runs the shop window's pages and tabs. A caller's page is recorded and its tab switched on
 * before the window opens; the opening step then settles the page again from the game state and
 * the first active offer. The recorded page is therefore shared state that both steps read and
 * write. Pack views are refreshed in both, and closing the window can return the game from the
 * shop state to play.
 */
#include "game/monetization/ShopWindow.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/offers/ActiveOfferPageView.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/shop/ExchangePackView.hpp"
#include "game/monetization/shop/ItemPackView.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/shop/ShopTabUI.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace {

using Torvane::GameState;
using Torvane::Shop::SmartOffers::SmartOffer;

// The first active offer of the offer list; none without one.
std::optional<SmartOffer> FirstActiveOffer() {
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    if (!offers) return std::nullopt;
    // List order decides between several active offers. The offer is returned as a copy, so
    // callers do not depend on the list afterwards.
    for (const SmartOffer& offer : offers->smartOffers.Value())
        if (offer.active) return offer;
    return std::nullopt;
}

void Show(const engine::Ref<ShopTabUI>& tab, bool shown) {
    if (tab) tab->SetShown(shown);
}

void Toggle(const engine::Ref<ShopTabUI>& tab, bool isOn) {
    if (tab) tab->SetToggle(isOn);
}

GameState CurrentState() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game ? game->gameState() : GameState::None;
}

}  // namespace

bool ShopWindow::InMainMenu() {
    return CurrentState() == GameState::MainMenu;
}

void ShopWindow::OpenWindow(ShopPage page, bool hideItemPackTab) {
    // Must run before the page is opened, because currentPage still holds the previous page here.
    // With hiding asked for, a previous Perls hides the items tab and a previous Items keeps it.
    Show(itemsShopTab, !(hideItemPackTab && currentPage != ShopPage::Items));
    OpenWindow(page);
}

void ShopWindow::OpenWindow(ShopPage page) {
    UpdateViewItemsPack();
    currentPage = page;
    if (FirstActiveOffer()) {
        Show(activeTemporaryOffers, true);
    } else {
        Show(activeTemporaryOffers, false);
        // The offers page needs an active offer. Without one the request falls back to pearls in
        // the main menu and to items elsewhere.
        if (currentPage == ShopPage::ActiveOfferTemporary)
            currentPage = InMainMenu() ? ShopPage::Perls : ShopPage::Items;
    }
    SetToggles(currentPage);
    WindowPopup::OpenWindow();
}

void ShopWindow::SetToggles(ShopPage page) {
    // With no page given, the toggles stay as they are.
    if (page == ShopPage::None) return;
    // Off first, so that a group never holds two pages on.
    const std::pair<ShopPage, const engine::Ref<ShopTabUI>*> tabs[] = {
        {ShopPage::Perls, &perlsShopTab},
        {ShopPage::Items, &itemsShopTab},
        {ShopPage::ActiveOfferTemporary, &activeTemporaryOffers},
        {ShopPage::ExchangePearls, &exchangeShellTab}};
    for (const auto& [tabPage, tab] : tabs)
        if (tabPage != page) Toggle(*tab, false);
    for (const auto& [tabPage, tab] : tabs)
        if (tabPage == page) Toggle(*tab, true);
}

void ShopWindow::UpdateViewItemsPack() {
    const int32_t level = Torvane::UI::Slots::LocalPlayerLevel();
    for (const engine::Ref<ItemPackView>& view : ItemPackViews)
        if (view) view->UpdateView(level);
    for (const engine::Ref<ExchangePackView>& view : ExchangePackViews)
        if (view) view->UpdateView();
}

void ShopWindow::OnOpen() {
    WindowPopup::OnOpen();
    UpdateViewItemsPack();
    const std::optional<SmartOffer> offer = FirstActiveOffer();
    // In the main menu the page asked for gives way: an active offer is shown if there is one,
    // otherwise the pearls.
    if (InMainMenu()) {
        Toggle(itemsShopTab, false);
        Show(itemsShopTab, false);
        if (offer) {
            OnOpenShopActiveOfferTab(offer->type);
            return;
        }
        currentPage = ShopPage::Perls;
        Toggle(activeTemporaryOffers, false);
        Show(activeTemporaryOffers, false);
        Toggle(perlsShopTab, true);
        return;
    }
    // Outside the main menu these two pages are kept even when an offer is active; only the
    // remaining pages can be replaced by it.
    if (currentPage == ShopPage::Perls || currentPage == ShopPage::ExchangePearls) return;
    if (offer) {
        Show(itemsShopTab, true);
        // Switched off here because the offer step below turns off only the pearls tab. A window
        // asked for Items with an offer active thus ends on ActiveOfferTemporary.
        Toggle(itemsShopTab, false);
        OnOpenShopActiveOfferTab(offer->type);
        return;
    }
    currentPage = ShopPage::Items;
    Show(itemsShopTab, true);
    Toggle(perlsShopTab, false);
    Toggle(activeTemporaryOffers, false);
    Show(activeTemporaryOffers, false);
    Toggle(itemsShopTab, true);
}

void ShopWindow::OnOpenShopActiveOfferTab(Torvane::Shop::SmartOffers::SmartOfferType type) {
    currentPage = ShopPage::ActiveOfferTemporary;
    Show(activeTemporaryOffers, true);
    Toggle(perlsShopTab, false);
    Toggle(activeTemporaryOffers, true);
    if (activeOfferPageView) activeOfferPageView->SetView(type);
}

void ShopWindow::OnClose() {
    WindowPopup::OnClose();
    if (ShopManager* shop = ShopManager::Instance()) shop->ResetShopOfferPackGET();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Only the Shop state is left for InGame, so closing the shop over the main menu does not
    // start play.
    if (game && game->gameState() == GameState::Shop) game->ChangeState(GameState::InGame);
}

void ShopWindow::Button_CloseWindow() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    CloseWindow();
}

void ShopWindow::SetItemsContentTo(ItemPackType type) {
    if (!itemsScrollRect || ItemPackViews.empty()) return;
    // The position is the view's index over the number of views: index 2 of 4 gives 0.5. Empty
    // references are skipped but still count in both numbers. With no match the scroll stays where
    // it is.
    for (size_t i = 0; i < ItemPackViews.size(); ++i)
        if (ItemPackViews[i] && ItemPackViews[i]->packType == type) {
            itemsScrollRect->SetHorizontalNormalizedPosition(static_cast<float>(i) /
                                                             static_cast<float>(ItemPackViews.size()));
            return;
        }
}

ItemPackView* ShopWindow::GetItemPackView(ItemPackType type) const {
    for (const engine::Ref<ItemPackView>& view : ItemPackViews)
        if (view && view->packType == type) return view.get();
    // No view of the type gives null, so callers must test the result.
    return nullptr;
}
