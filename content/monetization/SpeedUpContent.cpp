/*
 * Lets players shorten the wait at devices that produce over time. AddSpeedUpPart works on the
 * world side: it finds which device a piece carries and adds the matching speed-up component.
 * AddSpeedUpBadges works on the screen side: it creates the badge manager and the confirmation
 * window with its ad and pearl buttons. The manager knows the badge by its template name only, so
 * RegisterSpeedUpTemplates must have run before the first badge is created.
 */
#include <string>

#include "content/monetization/AdFeaturesContent.hpp"
#include "content/monetization/AdsContent.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/devices/bigwatermaker/BigWatermaker.hpp"
#include "game/devices/bigwatermaker/BigWatermakerInteractionTrigger.hpp"
#include "game/devices/fireplace/FirePlace.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/devices/furnace/FurnaceBig.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"
#include "game/devices/smelter/SmelterInteractions.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpConfirmWindow.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpManager.hpp"
#include "game/monetization/speedup/ui_GraphicsGroup.hpp"
#include "game/monetization/speedup/ui_OnScreenIndicator.hpp"
#include "game/monetization/speedup/z_BuildingSpeedUps.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;

constexpr const char* kBadgeTemplate = "SpeedUpBuildingBadge";
// The same for each device kind, since AddSpeedUp is the one place here that sets a price.
constexpr int32_t kSpeedUpPrice = 5;
constexpr engine::Vector2 kBadgeSize{150.0f, 90.0f};
constexpr engine::Vector2 kBadgeButtonSize{130.0f, 40.0f};
constexpr engine::Vector2 kConfirmButtonSize{220.0f, 56.0f};
constexpr int kSpeedUpFontSize = 20;

// Pins the button to the middle of the badge's lower edge. Speed-up and collect buttons take the
// same place, so they are meant to be shown in turn. No click handler is given here; the badge
// component receives the buttons.
engine::ui::Button& BadgeButton(engine::SceneObject& badge, const std::string& name, const std::string& key) {
    engine::SceneObject& button = LabelledButton(badge, name, kBadgeButtonSize, key, nullptr);
    RectOf(button).SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    RectOf(button).SetPivot({0.5f, 0.0f});
    return *button.GetComponent<engine::ui::Button>();
}

void BuildBadge(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kBadgeSize);
    root.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    root.AddComponent<ui_GraphicsGroup>();
    auto& indicator = root.AddComponent<ui_OnScreenIndicator>();
    indicator.rectTransform = RectOf(root);
    indicator.offset = {0.0f, 60.0f, 0.0f};
    auto& badge = root.AddComponent<ui_SpeedUpBuilding>();
    engine::SceneObject& timer = engine::ui::CreateUiObject("Timer", &RectOf(root));
    // The timer takes the upper 45 percent of the badge. On a height of 90 it starts at 49.5,
    // clear of the 40 high buttons below it.
    RectOf(timer).SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    RectOf(timer).SetSizeDelta({0.0f, 0.0f});
    badge.timerText = Label(timer, "Text", "", kSpeedUpFontSize, kInk);
    badge.speedUpButton = BadgeButton(root, "SpeedUp", "SpeedUp/Button/SpeedUp");
    badge.collectButton = BadgeButton(root, "Collect", "SpeedUp/Button/Collect");
    // The badge starts in its waiting state, with the speed-up button showing in the shared place.
    badge.collectButton->gameObject().SetActive(false);
}

// Either pointer may be null; the matching field is then left unset, while the component and its
// price are still added.
template <class SpeedUp, class Device, class Use>
void AddSpeedUp(engine::SceneObject& root, Device* device, Use* use) {
    auto& speedUp = root.AddComponent<SpeedUp>();
    speedUp.price = kSpeedUpPrice;
    if (device) speedUp.target = *device;
    if (use) speedUp.interactionObject = *use;
}

// Searches the whole piece, inactive children included. The device alone decides the result: if it
// is there but its interaction object is not, the speed-up is still added, without that reference,
// and the function returns true.
template <class SpeedUp, class Device, class Use>
bool TryAddSpeedUp(engine::SceneObject& root) {
    Device* device = root.GetComponentInChildren<Device>(true);
    if (!device) return false;
    AddSpeedUp<SpeedUp>(root, device, root.GetComponentInChildren<Use>(true));
    return true;
}

}  // namespace

void RegisterSpeedUpTemplates(engine::App& app) {
    app.templates().Register(kBadgeTemplate, BuildBadge);
}

void AddSpeedUpPart(engine::SceneObject& root) {
    namespace B = Torvane::Building;
    // The chain stops at the first device found, so a piece gets at most one speed-up per call.
    // For a furnace the first three tries return false and add nothing, the fourth adds the
    // component, and the smelter is not tried.
    if (TryAddSpeedUp<z_WaterMakerSpeedUp, WaterMaker, WaterMakerInteractionObject>(root) ||
        TryAddSpeedUp<z_BigWaterMakerSpeedUp, BigWatermaker, BigWatermakerInteractionTrigger>(root) ||
        TryAddSpeedUp<z_FirePlaceSpeedUp, B::FirePlace, FireplaceInteractionObject>(root) ||
        TryAddSpeedUp<z_FurnaceBigSpeedUp, B::FurnaceBig, FurnaceBigInteractionObject>(root) ||
        TryAddSpeedUp<z_SmelterSpeedUp, B::SmelterBaseBuilding, SmelterOutputInteraction>(root))
        return;
    // A garden box is recognised by its interaction object, with no separate device to point at.
    // The null pointer is cast to a type because the template has to deduce Device from it.
    if (auto* garden = root.GetComponentInChildren<GardenBoxInteractionObject>(true))
        AddSpeedUp<z_GardenBoxSpeedUp>(root, static_cast<engine::Behaviour*>(nullptr), garden);
}

void AddSpeedUpBadges(BaseUIManager& ui, engine::SceneObject& hud, engine::ui::RectTransform& canvas) {
    engine::SceneObject& badges = engine::ui::CreateUiObject("BuildingSpeedUpBadges", &RectOf(hud));
    // Anchors and pivot at zero put the root's origin in the HUD's corner, so badge positions
    // below it count from there.
    RectOf(badges).SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    RectOf(badges).SetPivot({0.0f, 0.0f});
    auto& manager = badges.AddComponent<ui_BuildingSpeedUpManager>();
    manager.badgeTemplate = kBadgeTemplate;
    manager.uiRoot = badges.transform();

    engine::SceneObject& window = engine::ui::CreateUiObject("SpeedUp", &canvas);
    // Switched off before its parts are added, so it does not appear half built.
    window.SetActive(false);
    Panel(window, "SpeedUp/Title");
    RectOf(window).SetSizeDelta({520.0f, 360.0f});
    auto& confirm = window.AddComponent<ui_BuildingSpeedUpConfirmWindow>();
    engine::SceneObject& icon = engine::ui::CreateUiObject("ItemIcon", &RectOf(window));
    RectOf(icon).SetSizeDelta({96.0f, 96.0f});
    RectOf(icon).SetAnchoredPosition({0.0f, 30.0f});
    confirm.itemIcon = icon.AddComponent<engine::ui::Image>();
    confirm.placement = AdPlacementAsset("SpeedUp");
    // The ad and pay buttons get no handler here, unlike the close button; the confirmation
    // component receives them. At 0.27 and 0.73 of the 520 wide window they are about 239 apart,
    // which leaves some 19 between two 220 wide buttons.
    engine::SceneObject& ad =
        LabelledButton(window, "ShowAd", kConfirmButtonSize, "SpeedUp/Button/WatchAd", nullptr);
    RectOf(ad).SetAnchors({0.27f, 0.15f}, {0.27f, 0.15f});
    confirm.showAdButton = ad.GetComponent<engine::ui::Button>();
    engine::SceneObject& pay = LabelledButton(window, "PayWithPearls", kConfirmButtonSize, "", nullptr);
    RectOf(pay).SetAnchors({0.73f, 0.15f}, {0.73f, 0.15f});
    confirm.payWithPearlsButton = pay.GetComponent<engine::ui::Button>();
    // The button's own label doubles as the price text, so the component can write the amount
    // straight onto the button.
    confirm.priceText = pay.GetComponentInChildren<engine::ui::Text>(true);
    engine::SceneObject& close =
        LabelledButton(window, "Close", {48.0f, 48.0f}, "", [ref = engine::Ref(confirm)] {
            if (ref) ref->Hide();
        });
    RectOf(close).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot in the same corner as the anchor, the offset below is a plain margin of 8
    // from both edges.
    RectOf(close).SetPivot({1.0f, 1.0f});
    RectOf(close).SetAnchoredPosition({-8.0f, -8.0f});
    ui.buildingSpeedUpConfirmWindow = engine::Ref<ui_BuildingSpeedUpConfirmWindow>(confirm);
}

}  // namespace content
