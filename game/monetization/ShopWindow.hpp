#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/monetization/offers/SmartOfferRecords.hpp"
#include "game/ui/WindowPopup.hpp"

class ItemPackView;
class ExchangePackView;
class ShopTabUI;
namespace Torvane::UI::Windows {
class ActiveOfferPageView;
}

// The shop: pearls, item packs, the active offer and the shell-pearl exchange, each a page behind
// a tab. The items page is never shown in the main menu, and an active offer takes its place
// whenever the shop opens on items or offers.
class ShopWindow : public WindowPopup {
public:
#define SHOP_PAGES(X)          \
    X(None, 0)                 \
    X(Perls, 1)                \
    X(Items, 2)                \
    X(ActiveOfferTemporary, 3) \
    X(ExchangePearls, 4)
    DRIFTWOOD_NESTED_ENUM(ShopPage, int32_t, SHOP_PAGES)
#undef SHOP_PAGES

    engine::Ref<engine::ui::ScrollRect> itemsScrollRect;
    engine::Ref<ShopTabUI> itemsShopTab;
    engine::Ref<ShopTabUI> perlsShopTab;
    engine::Ref<ShopTabUI> activeTemporaryOffers;
    engine::Ref<ShopTabUI> exchangeShellTab;
    engine::Ref<engine::ui::RectTransform> messageContainer;
    engine::Ref<Torvane::UI::Windows::ActiveOfferPageView> activeOfferPageView;
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::ui::Text> moneyTradeText;
    engine::Ref<engine::ui::RectTransform> watchAds;
    std::vector<engine::Ref<ItemPackView>> ItemPackViews;
    std::vector<engine::Ref<ExchangePackView>> ExchangePackViews;
    ShopPage currentPage = ShopPage::None;

    using WindowPopup::OpenWindow;
    // Opens on the page; an open window only changes its page and tabs.
    void OpenWindow(ShopPage page);
    // The same, the items tab hidden when asked and the previous page was not the items.
    void OpenWindow(ShopPage page, bool hideItemPackTab);
    // Every pack view drawn again, the item packs for the local player's level.
    void UpdateViewItemsPack();
    // The offers page on the offer of the type.
    void OnOpenShopActiveOfferTab(Torvane::Shop::SmartOffers::SmartOfferType type);
    void Button_CloseWindow();
    // Scrolls the items page to the first view of the pack type.
    void SetItemsContentTo(ItemPackType type);
    ItemPackView* GetItemPackView(ItemPackType type) const;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void SetToggles(ShopPage page);
    // In the main menu, or with no game manager.
    static bool InMainMenu();
};

using ShopPage = ShopWindow::ShopPage;
