/*
 * Builds the shop window, its HUD entries and the offer frames of the pause menu as UI object
 * trees, and wires their views to the windows and managers that drive them. AddShopWindow makes
 * the two balances first, then four pages, then a tab per page, and the purchase cover last; later
 * steps read fields and objects that earlier ones made. Click handlers capture an engine::Ref and
 * test it, so a click after the target is gone does nothing. ShopManager and MoneyManager may be
 * absent: the layout is still built, but without registration in the former and with an empty item
 * strip.
 */
#include "content/scenes/ShopWindowLayout.hpp"

#include <string>
#include <vector>

#include "content/monetization/AdsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/PearlCounters.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/offers/ActiveOfferPageView.hpp"
#include "game/monetization/offers/OfferTimers.hpp"
#include "game/monetization/shop/ExchangePackView.hpp"
#include "game/monetization/shop/ItemPackView.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/shop/ShopTabUI.hpp"
#include "game/monetization/shop/TopSaleView.hpp"
#include "game/monetization/z_UnlockCreativeInGameBanner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "game/ui/notifications/ShopNotificationController.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::CreateUiObject;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Torvane::Shop::SmartOffers::SmartOfferType;

// Within the 1280 by 720 layout, the tabs under the title.
constexpr Vector2 kShopSize{1240.0f, 700.0f};
constexpr float kPadding = 24.0f;
constexpr float kShopTabsTop = 96.0f;
constexpr Vector2 kTabSize{270.0f, 56.0f};
// 96 + 56 + 16 = 168: the tab row, its height and a gap. The 56 repeats kTabSize.y, so a change of
// the tab height has to be made in both places.
constexpr float kPagesTop = kShopTabsTop + 56.0f + 16.0f;
// Room for the bottom row: the balances and the close button start 20 above the window's edge and
// are 56 high, so they end at 76, clear of the pages.
constexpr float kPagesBottom = 96.0f;
// With the gap, a card takes 232 of width. Five of them need 16 + 5 * 232 = 1176, which just fits
// a page of 1240 - 48 = 1192; the exchange page, which has no scrolling, depends on this.
constexpr Vector2 kCardSize{216.0f, 360.0f};
constexpr float kCardGap = 16.0f;
constexpr int kShopFontSize = 26;
constexpr engine::Color kPageColor{0.04f, 0.1f, 0.16f, 0.85f};
constexpr engine::Color kCardColor{0.08f, 0.2f, 0.3f, 0.95f};
constexpr engine::Color kTabColor{0.1f, 0.25f, 0.38f, 1.0f};
constexpr engine::Color kSelectedTabColor{0.95f, 0.75f, 0.3f, 1.0f};
constexpr engine::Color kCoverColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kTopSaleColor{1.0f, 0.78f, 0.2f, 1.0f};

// Stretches the object over its parent: with the anchors in opposite corners, a size delta of zero
// means exactly the parent's size, and it follows when the parent is resized. AddShopPage starts
// from this and then insets the result.
RectTransform& Fill(SceneObject& object) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Returns the image so that a caller can go on to set its raycast flag, as the purchase cover and
// the scroll edges do, or keep a reference to it.
engine::ui::Image& Backdrop(SceneObject& object, const engine::Color& color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

// A text of the card in the band `top` to `top + height` under its top edge.
engine::ui::Text& CardText(SceneObject& card, const std::string& name, const std::string& key, float top,
                           float height) {
    // The band spans the whole card width, so `top` and `height` alone decide whether two texts
    // collide. An item card uses 40 to 160 and 200 to 240, above the buy button at 296.
    SceneObject& band = CreateUiObject(name, &RectOf(card));
    FromTopLeft(band, {kCardSize.x, height}, {0.0f, top});
    // An empty key means a text without a translation: it starts blank and the caller stores the
    // returned reference in a view, as with prices and counts.
    return key.empty() ? Label(band, "Text", "", kShopFontSize, kInk)
                       : LocalizedLabel(band, "Text", key, kShopFontSize, kInk);
}

// The card's top-sale mark, with the card's backdrop and texts coloured by it.
TopSaleView& AddTopSale(SceneObject& card) {
    // Both card builders call this last, when the card's texts and button already exist, so that
    // Fill() runs on the finished card. Texts added to the card afterwards would come too late for
    // it.
    auto& view = card.AddComponent<TopSaleView>();
    SceneObject& mark = CreateUiObject("TopSale", &RectOf(card));
    // The mark takes the top 32 units of the card; the first text bands start at 36 or 40 to stay
    // below it.
    FromTopLeft(mark, {kCardSize.x, 32.0f}, {0.0f, 0.0f});
    Backdrop(mark, kTopSaleColor);
    LocalizedLabel(mark, "Text", "Shop/TopSale", 20, {0.0f, 0.0f, 0.0f, 1.0f});
    view._topSale = mark;
    view._topSaleConfig.topSaleColor = kTopSaleColor;
    view._topSaleConfig.normalColor = kInk;
    view.Fill();
    // The mark lies inside the card but has a fixed colour, so its own image is taken out of the
    // list of images to recolour. This has to follow Fill(), or there would be nothing to remove
    // yet.
    std::erase_if(view._coloredImages, [&](const auto& image) { return &image->gameObject() == &mark; });
    return view;
}

// Places the card by its slot in a single row: index 0 starts at x = 16, index 2 at 16 + 2 * 232 =
// 480. Indices should run without holes, since a skipped one leaves an empty slot.
SceneObject& Card(SceneObject& parent, const std::string& name, int index) {
    SceneObject& card = CreateUiObject(name, &RectOf(parent));
    FromTopLeft(card, kCardSize, {kCardGap + static_cast<float>(index) * (kCardSize.x + kCardGap), kCardGap});
    Backdrop(card, kCardColor);
    return card;
}

// The button is 184 wide with 16 free on both sides, and spans 296 to 344 of the card's 360,
// leaving 16 below. The size is given to LabelledButton and again to FromTopLeft, so the two must
// be changed together.
void BuyButton(SceneObject& card, std::function<void()> onClick) {
    SceneObject& button =
        LabelledButton(card, "BuyButton", {kCardSize.x - 32.0f, 48.0f}, "Shop/Buy", std::move(onClick));
    FromTopLeft(button, {kCardSize.x - 32.0f, 48.0f}, {16.0f, kCardSize.y - 64.0f});
}

// Builds the card and returns a handle to its view, which the caller adds to window.ItemPackViews.
// The price is left blank here, while the title's key is made from the enum name, so a new pack
// type needs a text under "Shop/Pack/".
engine::Ref<ItemPackView> AddItemPackCard(SceneObject& parent, ShopWindow& window, ItemPackType type,
                                          int index) {
    SceneObject& card = Card(parent, engine::EnumName(type), index);
    auto& view = card.AddComponent<ItemPackView>();
    view.ShopWindow = window;
    view.packType = type;
    CardText(card, "Title", "Shop/Pack/" + engine::EnumName(type), 40.0f, 120.0f);
    view.priceText = CardText(card, "Price", "", 200.0f, 40.0f);
    // The handler captures a handle, not the view itself: the click may come after the card is
    // destroyed, and the handle then tests false.
    const engine::Ref<ItemPackView> ref(view);
    BuyButton(card, [ref] {
        if (ref) ref->Button_Buy();
    });
    view._topSaleView = AddTopSale(card);
    return ref;
}

// Needs window.moneyTradeText to be set already, because the card stores it as the target of its
// fly effect. AddShopWindow therefore creates the balances before this page.
engine::Ref<ExchangePackView> AddExchangeCard(SceneObject& parent, ShopWindow& window,
                                              ShellPearlsPackShopType type, int index) {
    SceneObject& card = Card(parent, engine::EnumName(type), index);
    auto& view = card.AddComponent<ExchangePackView>();
    view.ShopWindow = window;
    view.pack = type;
    view.countText = CardText(card, "Count", "", 36.0f, 40.0f);
    // The bonus is an object of its own with its text inside, so the view holds both and can
    // address the whole block. It fills 76 to 236, between the count, which ends at 76, and the
    // price, which starts at 240.
    SceneObject& bonus = CreateUiObject("Bonus", &RectOf(card));
    FromTopLeft(bonus, {kCardSize.x, 160.0f}, {0.0f, 76.0f});
    view.bonus = bonus;
    view.bonusText = Label(bonus, "Text", "", 20, kInk);
    view.priceText = CardText(card, "Price", "", 240.0f, 40.0f);
    view.sourceFly = RectOf(card);
    view.targetFly = window.moneyTradeText;
    const engine::Ref<ExchangePackView> ref(view);
    BuyButton(card, [ref] {
        if (ref) ref->Button_Buy();
    });
    view._topSaleView = AddTopSale(card);
    return ref;
}

// Insets a stretched page by the tab row above and the button row below. Its height is 700 - 168 -
// 96 = 436, and since the top margin is larger by 72, its centre moves down by half of that: (96 -
// 168) / 2 = -36.
SceneObject& AddShopPage(ShopWindow& window, const std::string& name) {
    SceneObject& page = CreateUiObject(name, &RectOf(window));
    RectTransform& rect = Fill(page);
    rect.SetSizeDelta({-2.0f * kPadding, -kPagesTop - kPagesBottom});
    rect.SetAnchoredPosition({0.0f, (kPagesBottom - kPagesTop) / 2.0f});
    Backdrop(page, kPageColor);
    return page;
}

// Needs a finished page, as it reads the page's sibling index and then hides it. `index` sets only
// the tab's place in the row: four tabs end at 24 + 4 * 270 + 3 * 16 = 1152 of 1240, and a fifth
// would run past the edge.
engine::Ref<ShopTabUI> Tab(ShopWindow& window, engine::ui::ToggleGroup& group, SceneObject& page,
                           const std::string& labelKey, int index) {
    SceneObject& tabObject = CreateUiObject(labelKey, &RectOf(window));
    FromTopLeft(tabObject, kTabSize,
                {kPadding + static_cast<float>(index) * (kTabSize.x + kCardGap), kShopTabsTop});
    SceneObject& normal = CreateUiObject("Normal", &RectOf(tabObject));
    Fill(normal);
    Backdrop(normal, kTabColor);
    SceneObject& selected = CreateUiObject("Selected", &RectOf(tabObject));
    Fill(selected);
    Backdrop(selected, kSelectedTabColor);
    auto& toggle = tabObject.AddComponent<engine::ui::Toggle>();
    toggle.SetGroup(&group);
    // Created after both backdrops, so the text is drawn over whichever of them is showing.
    LocalizedLabel(tabObject, "Text", labelKey, kShopFontSize, kInk);
    auto& tab = tabObject.AddComponent<ShopTabUI>();
    tab.toggle = toggle;
    tab.rectTransform = RectOf(page);
    // The id is the page's position among the window's children, not `index`. The balances are
    // created before the pages, so ids don't start at 0, and inserting a child ahead of a page
    // shifts them.
    tab.id = page.transform().GetSiblingIndex();
    tab.normalTab = normal;
    tab.selectedTab = selected;
    page.SetActive(false);
    return engine::Ref<ShopTabUI>(tab);
}

// A balance in a bottom corner of the window, beside the close button.
template <class Counter>
engine::ui::Text& AddCounter(ShopWindow& window, const std::string& name, bool left) {
    SceneObject& object = CreateUiObject(name, &RectOf(window));
    RectTransform& rect = RectOf(object);
    // One value serves as anchor and pivot: 0 pins the object's left edge to the window's left, 1
    // its right edge to the right. The padding changes sign with it, so both balances sit 24
    // inside.
    const float side = left ? 0.0f : 1.0f;
    rect.SetAnchors({side, 0.0f}, {side, 0.0f});
    rect.SetPivot({side, 0.0f});
    rect.SetSizeDelta({200.0f, 56.0f});
    rect.SetAnchoredPosition({left ? kPadding : -kPadding, 20.0f});
    engine::ui::Text& text = Label(object, "Balance", "", kShopFontSize, kInk);
    auto& counter = object.AddComponent<Counter>();
    counter.counterText = text;
    // The manager's list can outlive a window, so dead handles are dropped before the new one is
    // added; otherwise the list would grow with each window built. Without a manager the counter
    // still exists and its text is returned, but it isn't registered.
    if (ShopManager* shop = ShopManager::Instance()) {
        // The counters of an earlier scene are gone.
        std::erase_if(shop->moneyCounters, [](const engine::Ref<CurrencyCounterUI>& kept) { return !kept; });
        shop->moneyCounters.emplace_back(counter);
    }
    return text;
}

// The strip's scrollbar along the page's bottom, and the two edges that fade as the strip nears them.
void AddScrollEdges(SceneObject& page, engine::ui::ScrollRect& scroll) {
    // The bar is a child of the page, not of the strip, so it stays in place while the strip
    // scrolls.
    SceneObject& barObject = CreateUiObject("Scrollbar", &RectOf(page));
    RectTransform& barRect = RectOf(barObject);
    barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRect.SetPivot({0.5f, 0.0f});
    barRect.SetSizeDelta({0.0f, 12.0f});
    Backdrop(barObject, kTabColor);
    SceneObject& handle = CreateUiObject("Handle", &barRect);
    Fill(handle);
    Backdrop(handle, kSelectedTabColor);
    auto& bar = barObject.AddComponent<engine::ui::Scrollbar>();
    bar.SetHandleRect(&RectOf(handle));
    scroll.SetHorizontalScrollbar(&bar);
    for (const bool left : {true, false}) {
        SceneObject& edge = CreateUiObject(left ? "LeftEdge" : "RightEdge", &RectOf(page));
        RectTransform& rect = RectOf(edge);
        // Anchored to one side and stretched from bottom to top, so a size delta of 24 by 0 gives
        // a band 24 wide and as high as the page.
        rect.SetAnchors({left ? 0.0f : 1.0f, 0.0f}, {left ? 0.0f : 1.0f, 1.0f});
        rect.SetPivot({left ? 0.0f : 1.0f, 0.5f});
        rect.SetSizeDelta({24.0f, 0.0f});
        auto& border = edge.AddComponent<ShopPageImageBorder>();
        engine::ui::Image& image = Backdrop(edge, kPageColor);
        image.SetRaycastTarget(false);  // the cards under it keep their clicks
        border.borderImage = image;
        border.isLeftBorder = left;
        border.Scrollbar = bar;
    }
}

// The horizontal strip of the item packs, all but creative mode, which has its own window.
void AddItemsPage(ShopWindow& window, SceneObject& page) {
    // Clips the strip to the page, as it may be wider than the page.
    page.AddComponent<engine::ui::Mask>();
    SceneObject& strip = CreateUiObject("Packs", &RectOf(page));
    const MoneyManager* money = MoneyManager::Instance();
    // The types are collected before a card is made: the strip's width depends on their count, and
    // filtering first keeps the card indices free of a hole where the creative pack was skipped.
    // Without a MoneyManager the list stays empty.
    std::vector<ItemPackType> types;
    if (money)
        for (const ItemsPack& pack : money->_itemsPack)
            if (pack.itemPackType != ItemPackType::UNLOCK_CREATIVE) types.push_back(pack.itemPackType);
    // Five packs give a strip of 16 + 5 * 232 = 1176, which fits the 1192 of the page; six give
    // 1408, so the strip scrolls by 216. Its height is 392, less than the page's 436, and vertical
    // scrolling is turned off below.
    FromTopLeft(
        strip,
        {kCardGap + static_cast<float>(types.size()) * (kCardSize.x + kCardGap), kCardSize.y + 2 * kCardGap},
        {0.0f, 0.0f});
    for (size_t i = 0; i < types.size(); ++i)
        window.ItemPackViews.push_back(AddItemPackCard(strip, window, types[i], static_cast<int>(i)));
    auto& scroll = page.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(&RectOf(page));
    scroll.SetContent(&RectOf(strip));
    scroll.SetVertical(false);
    window.itemsScrollRect = scroll;
    AddScrollEdges(page, scroll);
}

// One page object per timed offer of a durable tool: its pack, its countdown.
engine::Ref<SceneObject> OfferPage(ShopWindow& window, SceneObject& page, const std::string& name,
                                   SmartOfferType offer, ItemPackType pack) {
    // The page starts hidden; the returned handle goes to ActiveOfferPageView. `name` is also part
    // of the title's text key. The title and timer start at x = 264, to the right of the card,
    // which ends at 232.
    SceneObject& offerPage = CreateUiObject(name, &RectOf(page));
    Fill(offerPage);
    SceneObject& title = CreateUiObject("Title", &RectOf(offerPage));
    FromTopLeft(title, {400.0f, 48.0f}, {kCardSize.x + 3 * kCardGap, kCardGap});
    LocalizedLabel(title, "Text", "Shop/Offer/" + name, kShopFontSize, kInk);
    // Offer cards join the same list as those of the items page, so a pack that is in both places
    // has two views there. Code that looks up a view by pack type can't assume a single match.
    window.ItemPackViews.push_back(AddItemPackCard(offerPage, window, pack, 0));
    SceneObject& timer = CreateUiObject("CountDown", &RectOf(offerPage));
    FromTopLeft(timer, {300.0f, 48.0f}, {kCardSize.x + 3 * kCardGap, 80.0f});
    auto& view = timer.AddComponent<Torvane::UI::Windows::SmartOfferItemsView>();
    view.smartOfferType = offer;
    view.countDownTimer = Label(timer, "Text", "", kShopFontSize, kInk);
    offerPage.SetActive(false);
    return engine::Ref<SceneObject>(offerPage);
}

// Both offer pages fill the same area, so showing the two together would overlap them. The shared
// timer is a child of the outer page and lies at 144, below the offer's own countdown, which spans
// 80 to 128.
void AddOffersPage(ShopWindow& window, SceneObject& page) {
    auto& offers = page.AddComponent<Torvane::UI::Windows::ActiveOfferPageView>();
    offers.hammerDurableOffer =
        OfferPage(window, page, "HammerDurable", SmartOfferType::HammerDurable, ItemPackType::BUILDER_PACK);
    offers.hookDurableOffer =
        OfferPage(window, page, "HookDurable", SmartOfferType::HookDurable, ItemPackType::SURVIVAL_PACK);
    window.activeOfferPageView = offers;
    SceneObject& timer = CreateUiObject("OfferTimer", &RectOf(page));
    FromTopLeft(timer, {300.0f, 48.0f}, {kCardSize.x + 3 * kCardGap, 144.0f});
    timer.AddComponent<Torvane::UI::Windows::ShopActiveOfferTimer>().timerText =
        Label(timer, "Text", "", kShopFontSize, kInk);
}

// The cards are placed straight on the page with no scrolling. Five end at 16 + 4 * 232 + 216 =
// 1160 of 1192; a sixth would end at 1392, outside the page.
void AddExchangePage(ShopWindow& window, SceneObject& page) {
    const ShellPearlsPackShopType types[] = {
        ShellPearlsPackShopType::Exchange_ShellPearl_1, ShellPearlsPackShopType::Exchange_ShellPearl_2,
        ShellPearlsPackShopType::Exchange_ShellPearl_3, ShellPearlsPackShopType::Exchange_ShellPearl_4,
        ShellPearlsPackShopType::Exchange_ShellPearl_5};
    for (size_t i = 0; i < std::size(types); ++i)
        window.ExchangePackViews.push_back(AddExchangeCard(page, window, types[i], static_cast<int>(i)));
}

// Over the whole window while a purchase waits: it takes the clicks meant for the shop.
void AddPurchaseCover(ShopWindow& window) {
    SceneObject& cover = CreateUiObject("LoadingPurchase", &RectOf(window));
    Fill(cover);
    Backdrop(cover, kCoverColor).SetRaycastTarget(true);
    LocalizedLabel(cover, "Text", "Shop/Purchasing", kShopFontSize, kInk);
    // Last among the siblings means drawn above them and first to get the clicks, the close button
    // included. Children added to the window after this call would lie over the cover.
    cover.transform().SetAsLastSibling();
    cover.SetActive(false);
    // The manager gets the handle to the hidden cover, and a newly built window replaces the
    // earlier one. Without a manager the cover simply stays hidden.
    if (ShopManager* shop = ShopManager::Instance()) shop->loadingPurchase = cover;
}

}  // namespace

// The order of the steps matters: balances before the exchange cards that refer to them, pages and
// the toggle group before the tabs, and the cover after everything it has to lie over. The
// finished window is then handed to `ui`.
void AddShopWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ShopWindow& window = AddWindowObject<ShopWindow>(canvas, "ShopWindow");
    Panel(window, "Shop/Title");
    RectOf(window).SetSizeDelta(kShopSize);
    window.moneyText = AddCounter<PearlCounterUI>(window, "PearlCounter", true);
    window.moneyTradeText = AddCounter<ShellPearlCounterUI>(window, "ShellPearlCounter", false);

    SceneObject& perls = AddShopPage(window, "PerlsPage");
    SceneObject& info = CreateUiObject("Info", &RectOf(perls));
    FromTopLeft(info, {700.0f, 96.0f}, {kCardSize.x + 3 * kCardGap, kCardGap});
    LocalizedLabel(info, "Text", "Shop/Perls/Info", kShopFontSize, kInk);
    SceneObject& watchAds = CreateUiObject("WatchAds", &RectOf(perls));
    FromTopLeft(watchAds, kCardSize, {kCardGap, kCardGap});
    window.watchAds = RectOf(watchAds);
    AddWatchAdButtons(window, watchAds);
    SceneObject& items = AddShopPage(window, "ItemsPage");
    AddItemsPage(window, items);
    SceneObject& offers = AddShopPage(window, "ActiveOfferPage");
    AddOffersPage(window, offers);
    SceneObject& exchange = AddShopPage(window, "ExchangePage");
    AddExchangePage(window, exchange);

    auto& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    // Allows a state with no tab selected, matching the pages, which all start hidden. It is set
    // before the first toggle joins the group.
    group.SetAllowSwitchOff(true);
    window.perlsShopTab = Tab(window, group, perls, "Shop/Tab/Perls", 0);
    window.itemsShopTab = Tab(window, group, items, "Shop/Tab/Items", 1);
    window.activeTemporaryOffers = Tab(window, group, offers, "Shop/Tab/Offers", 2);
    window.exchangeShellTab = Tab(window, group, exchange, "Shop/Tab/Exchange", 3);

    SceneObject& messages = CreateUiObject("Messages", &RectOf(window));
    // Starts at the pages' top edge and is created after the pages, so messages appear over them.
    FromTopLeft(messages, {kShopSize.x, 120.0f}, {0.0f, kPagesTop});
    window.messageContainer = RectOf(messages);
    const engine::Ref<ShopWindow> ref(window);
    SceneObject& close =
        LabelledButton(window.gameObject(), "CloseButton", {240.0f, 56.0f}, "Common/Close", [ref] {
            if (ref) ref->Button_CloseWindow();
        });
    // Moves the button to the bottom centre, where it spans 500 to 740 of the window's width,
    // between the balances that end at 224 and start at 1016.
    RectTransform& closeRect = RectOf(close);
    closeRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    closeRect.SetPivot({0.5f, 0.0f});
    closeRect.SetAnchoredPosition({0.0f, 20.0f});
    AddPurchaseCover(window);
    ui.shopWindow = ref;
}

// Requires ui.InGameWindow to be set beforehand: the shop button's handler copies that handle now,
// and if it is empty here, the button stays without effect even when the field is filled later.
void AddCreativeOffers(BaseUIManager& ui, SceneObject& hud, engine::ui::RectTransform& canvas) {
    SceneObject& shopButton = CreateUiObject("ShopButton", &RectOf(hud));
    RectTransform& shopRect = RectOf(shopButton);
    shopRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    shopRect.SetPivot({1.0f, 1.0f});
    shopRect.SetSizeDelta({140.0f, 56.0f});
    shopRect.SetAnchoredPosition({-kPadding, -170.0f});
    Backdrop(shopButton, kTabColor);
    LocalizedLabel(shopButton, "Text", "Shop/Title", 22, kInk);
    const engine::Ref<InGameWindow> hudWindow = ui.InGameWindow;
    shopButton.AddComponent<engine::ui::Button>().onClick().Subscribe([hudWindow] {
        if (hudWindow) hudWindow->Button_Shop();
    });
    SceneObject& badge = CreateUiObject("OffersBadge", &shopRect);
    // The negative offset lifts the badge above the button: it spans 124 to 156 across and -16 to
    // 16 down, so it is centred on the button's top right corner at 140, 0.
    FromTopLeft(badge, {32.0f, 32.0f}, {124.0f, -16.0f});
    Backdrop(badge, kTopSaleColor);
    // The controller sits on the button and not on the badge it refers to, so hiding the badge
    // doesn't switch the controller off with it.
    auto& offersBadge = shopButton.AddComponent<Torvane::UI::ShopNotificationController>();
    offersBadge.notificationContainer = badge;
    offersBadge.notificationCounterText = Label(badge, "Count", "", 20, {0.0f, 0.0f, 0.0f, 1.0f});

    SceneObject& banner = CreateUiObject("UnlockCreativeBanner", &RectOf(hud));
    RectTransform& rect = RectOf(banner);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({260.0f, 56.0f});
    rect.SetAnchoredPosition({kPadding, -270.0f});  // under the quest text
    auto& offer = banner.AddComponent<z_UnlockCreativeInGameBanner>();
    const engine::Ref<z_UnlockCreativeInGameBanner> bannerRef(offer);
    Backdrop(banner, kTabColor);
    LocalizedLabel(banner, "Text", "Shop/UnlockCreativeBanner", 22, kInk);
    banner.AddComponent<engine::ui::Button>().onClick().Subscribe([bannerRef] {
        if (bannerRef) bannerRef->ShowPopup();
    });

    auto& lock = AddWindowObject<CreativeModeLockWindow>(canvas, "CreativeModeLockWindow");
    Panel(lock, "Popup/CreativeModeLock/Title");
    const engine::Ref<CreativeModeLockWindow> lockRef(lock);
    TextButton(lock, "OkButton", 0, "Popup/Yes", [lockRef] {
        if (lockRef) lockRef->Button_Ok();
    });
    TextButton(lock, "NoButton", 1, "Popup/No", [lockRef] {
        if (lockRef) lockRef->Button_No();
    });
    ui.CreativeModeLockWindow = lockRef;
}

// Builds one hidden frame per offer type in the top right corner of the pause window. The menu
// component sits on the parent, which is left active, and holds each frame together with its type.
void AddPauseOfferFrames(engine::SceneObject& pauseWindow) {
    SceneObject& frames = CreateUiObject("OfferFrames", &RectOf(pauseWindow));
    RectTransform& rect = RectOf(frames);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta({320.0f, 200.0f});
    rect.SetAnchoredPosition({-kPadding, -kPadding});
    auto& menu = frames.AddComponent<Torvane::UI::Windows::SmartOfferViewMenuPause>();
    int row = 0;
    for (const SmartOfferType type : {SmartOfferType::HammerDurable, SmartOfferType::HookDurable}) {
        SceneObject& frame = CreateUiObject(engine::EnumName(type), &RectOf(frames));
        // Rows are 100 apart and 90 high, so the two frames end at 190 of the container's 200. A
        // third type in the loop would need a higher container.
        FromTopLeft(frame, {320.0f, 90.0f}, {0.0f, static_cast<float>(row++) * 100.0f});
        Backdrop(frame, kCardColor);
        LocalizedLabel(frame, "Title", "Shop/Offer/" + engine::EnumName(type), 22, kInk,
                       engine::ui::TextAnchor::UpperCenter);
        SceneObject& badge = CreateUiObject("Badge", &RectOf(frame));
        FromTopLeft(badge, {320.0f, 44.0f}, {0.0f, 44.0f});
        auto& timer = badge.AddComponent<Torvane::UI::Windows::ActiveOfferTypeTimer>();
        timer.observerType = type;
        timer.timerText = Label(badge, "Text", "", 22, kInk);
        const engine::Ref<Torvane::UI::Windows::ActiveOfferTypeTimer> ref(timer);
        badge.AddComponent<engine::ui::Button>().onClick().Subscribe([ref] {
            if (ref) ref->Button_OpenShop();
        });
        // A nearly transparent image gives the whole badge a surface that takes clicks without
        // visibly covering the frame.
        Backdrop(badge, {0.0f, 0.0f, 0.0f, 0.01f}).SetRaycastTarget(true);
        frame.SetActive(false);
        menu._frames.push_back({type, engine::Ref<SceneObject>(frame)});
    }
}

}  // namespace content
