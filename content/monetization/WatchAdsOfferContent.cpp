/*
 * Builds the offers that reward the player for watching a number of ads, with the controller, two
 * banners and popup that present them. AddWatchAdsOffers creates the popup first because both
 * banners open it on a click, then gives the controller the offers and the banners. The last two
 * functions gather the daily bonus, the speed-ups and these offers, so a caller can register the
 * templates and add the windows of all three features with one call each.
 */
#include <memory>
#include <string>

#include "content/monetization/AdFeaturesContent.hpp"
#include "content/monetization/AdsContent.hpp"
#include "content/ui/HudSprites.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/watchads/WatchAdsOfferBanner.hpp"
#include "game/monetization/watchads/WatchAdsOfferPopup.hpp"
#include "game/monetization/watchads/z_WatchAdsOfferController.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;

constexpr engine::Vector2 kBannerSize{140.0f, 70.0f};
constexpr engine::Vector2 kButtonSize{220.0f, 56.0f};
constexpr engine::Vector2 kCloseSize{110.0f, 56.0f};
constexpr int kFontSize = 22;

// Fills the fields the offer kinds have in common. What the reward looks like is left to the
// caller, because currencies name an icon while an inventory offer names an item type.
template <class Offer>
std::shared_ptr<Offer> MakeOffer(const std::string& name, int32_t ads, int32_t reward, const Color& color) {
    auto offer = std::make_shared<Offer>();
    offer->name = name;
    offer->watchedTarget = ads;
    offer->playerRewardCount = reward;
    offer->backgroundColor = color;
    return offer;
}

// The numbers are the ads to watch and then the reward: the pearl offer asks for 3 ads and gives
// 30. The icon names must match the sprites registered in AddWatchAdsOffers.
std::vector<std::shared_ptr<BaseWatchAdsOffer>> Offers() {
    auto pearls = MakeOffer<PearlWatchAdsOffer>("WatchAdsOfferPearls", 3, 30, {0.55f, 0.8f, 1.0f, 1.0f});
    pearls->icon = "Icon_Pearl";
    auto shells = MakeOffer<ShellWatchAdsOffer>("WatchAdsOfferShells", 2, 40, {1.0f, 0.8f, 0.55f, 1.0f});
    shells->icon = "Icon_ShellPearl";
    auto planks =
        MakeOffer<InventoryItemWatchAdsOffer>("WatchAdsOfferPlanks", 2, 5, {0.75f, 1.0f, 0.6f, 1.0f});
    planks->itemType = Torvane::ItemType::Planks;
    return {pearls, shells, planks};
}

// Covers the given fraction of the parent. The popup's icon, from {0.4, 0.45} to {0.6, 0.75} of
// 560 by 420, comes out 112 by 126.
engine::SceneObject& Area(engine::SceneObject& parent, const std::string& name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax) {
    engine::SceneObject& area = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectOf(area).SetAnchors(anchorMin, anchorMax);
    RectOf(area).SetSizeDelta({0.0f, 0.0f});
    return area;
}

// Stacks the popup in bands that do not overlap: buttons around 0.15 of the height, counter from
// 0.33 to 0.43, icon from 0.45 to 0.75 and time left from 0.76. Keep the bands apart when moving
// one.
WatchAdsOfferPopup& AddPopup(engine::ui::RectTransform& canvas) {
    auto& popup = AddWindowObject<WatchAdsOfferPopup>(canvas, "WatchAdsOfferPopup");
    Panel(popup, "WatchAdsOffer/Title");
    RectOf(popup).SetSizeDelta({560.0f, 420.0f});
    // Uses the image already on the popup's own object, so an offer's colour tints the whole
    // panel.
    popup.backgroundColor = popup.gameObject().GetComponent<engine::ui::Image>();
    engine::SceneObject& icon = Area(popup.gameObject(), "Icon", {0.4f, 0.45f}, {0.6f, 0.75f});
    popup.icon = icon.AddComponent<engine::ui::Image>();
    engine::SceneObject& rewardCount = Area(popup.gameObject(), "RewardCount", {0.6f, 0.45f}, {0.8f, 0.55f});
    // The area is kept as well as its label, so the reward count can be shown or hidden as a
    // whole.
    popup.rewardCountRoot = rewardCount;
    popup.labelRewardCount = Label(rewardCount, "Text", "", kFontSize, kInk);
    popup.labelCounter =
        Label(Area(popup.gameObject(), "Counter", {0.0f, 0.33f}, {1.0f, 0.43f}), "Text", "", kFontSize, kInk);
    popup.countDownTimerGlobal = Label(Area(popup.gameObject(), "TimeLeft", {0.0f, 0.76f}, {1.0f, 0.84f}),
                                       "Text", "", kFontSize, kInk);
    engine::SceneObject& watch = LabelledButton(popup.gameObject(), "WatchAds", kButtonSize, "",
                                                [ref = engine::Ref<WatchAdsOfferPopup>(popup)] {
                                                    if (ref) ref->OnClickWatchAds();
                                                });
    RectOf(watch).SetAnchors({0.5f, 0.15f}, {0.5f, 0.15f});
    popup.buttonWatchAds = watch.GetComponent<engine::ui::Button>();
    popup.buttonWatchAdsLabel = watch.GetComponentInChildren<engine::ui::Text>(true);
    engine::SceneObject& close =
        LabelledButton(popup.gameObject(), "Close", kCloseSize, "WatchAdsOffer/Button/Close",
                       [ref = engine::Ref<WatchAdsOfferPopup>(popup)] {
                           if (ref) ref->Button_Close();
                       });
    // At 0.87 of 560 the button's middle is at about 487, so with a width of 110 it spans 432 to
    // 542. That clears the centred watch button, which ends at 390, and stays inside the popup.
    RectOf(close).SetAnchors({0.87f, 0.15f}, {0.87f, 0.15f});
    popup.adPlacement = AdPlacementAsset("WatchAdsOffer");
    return popup;
}

// A banner hidden until the controller shows it; a click opens the popup.
WatchAdsOfferBanner& AddBanner(engine::SceneObject& parent, const std::string& name, engine::Vector2 anchor,
                               WatchAdsOfferPopup& popup) {
    engine::SceneObject& root = LabelledButton(parent, name, kBannerSize, "", [ref = engine::Ref(popup)] {
        if (ref) ref->OpenWindow();
    });
    RectOf(root).SetAnchors(anchor, anchor);
    root.SetActive(false);
    auto& banner = root.AddComponent<WatchAdsOfferBanner>();
    banner.background = root.GetComponent<engine::ui::Image>();
    // Reuses the label that came with the button as the counter, so it has to be moved out of the
    // icon's way below.
    banner.labelCounter = root.GetComponentInChildren<engine::ui::Text>(true);
    // The text beside the icon, not under it.
    engine::ui::RectTransform& label = RectOf(banner.labelCounter->gameObject());
    label.SetAnchors({0.4f, 0.0f}, {1.0f, 1.0f});
    // The label still has the size and offset it was made with, and those would be added to its
    // new anchor box. Zeroing both makes it fill the right 60 percent exactly.
    label.SetSizeDelta(engine::Vector2(0.0f));
    label.SetAnchoredPosition(engine::Vector2(0.0f));
    // The left 40 percent of the banner, 56 by 70, ending where the label begins.
    engine::SceneObject& icon = Area(root, "Icon", {0.0f, 0.0f}, {0.4f, 1.0f});
    banner.icon = icon.AddComponent<engine::ui::Image>();
    return banner;
}

}  // namespace

void AddWatchAdsOffers(engine::SceneObject& hud, engine::ui::RectTransform& canvas) {
    // The currencies' pictures on the banners and the popup: a pearl and a shell pearl.
    engine::NamedImages::RegisterSprite("Icon_Pearl", PaintRing(0.0f, 0, {0.95f, 0.92f, 0.98f, 1.0f}));
    engine::NamedImages::RegisterSprite("Icon_ShellPearl", PaintRing(0.0f, 0, {1.0f, 0.7f, 0.45f, 1.0f}));
    // Must exist before the banners, whose click handlers take a reference to it.
    WatchAdsOfferPopup& popup = AddPopup(canvas);
    // The controller has an object of its own, so hiding a banner or the popup does not switch it
    // off.
    engine::SceneObject& object = engine::ui::CreateUiObject("WatchAdsOfferController", &canvas);
    auto& controller = object.AddComponent<z_WatchAdsOfferController>();
    controller.offers = Offers();
    // The banners differ in parent: this one goes away with the HUD, while the menu's hangs
    // directly on the canvas and does not depend on the HUD. Both open the same popup.
    controller.bannerInGame = AddBanner(hud, "WatchAdsOfferBannerInGame", {0.92f, 0.58f}, popup);
    controller.bannerInMenu =
        AddBanner(canvas.gameObject(), "WatchAdsOfferBannerInMenu", {0.92f, 0.8f}, popup);
}

// The watch-ads offers have no part here because their banners and popup are built directly, not
// from templates.
void RegisterAdFeatureTemplates(engine::App& app) {
    RegisterDailyBonusTemplates(app);
    RegisterSpeedUpTemplates(app);
}

// The three calls do not use each other's results. The first two store their window in the UI
// manager, while the offers keep theirs between the banners and the controller and so do not need
// the manager.
void AddAdFeatureWindows(BaseUIManager& ui, engine::SceneObject& hud, engine::ui::RectTransform& canvas) {
    AddDailyBonusWindow(ui, canvas);
    AddSpeedUpBadges(ui, hud, canvas);
    AddWatchAdsOffers(hud, canvas);
}

}  // namespace content
