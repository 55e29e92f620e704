/*
 * Fills the game interface from two entry points: one adds the indicators and damage overlay to
 * the HUD, the other the death window's content, the creative offer, the creative settings and the
 * notifications to the canvas. The finished parts are mostly stored as references in
 * BaseUIManager, while notifications are registered as named templates and their manager keeps the
 * names. Buttons reach their window through a Ref and a member function pointer. Several
 * references are found again by child name, so the name given at creation and the one looked up
 * must match.
 */
#include "content/scenes/GameInterfaceWindows.hpp"

#include <string>

#include "content/monetization/AdsContent.hpp"
#include "content/ui/OptionRows.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/ui/WorldOptionRows.hpp"
#include "content/world/SharkContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/NotificationsManager.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr engine::Color kBlood{0.6f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kPoison{0.2f, 0.6f, 0.1f, 1.0f};
// The panel's height limits the number of option rows. Of 680 units the title takes 90, and the
// buttons reach up to 28 + 56 = 84 from the bottom, which leaves 506, or thirteen rows of 38 when
// they are stacked without gaps.
constexpr engine::Vector2 kCreativePanelSize{720.0f, 680.0f};
constexpr float kCreativeOptionsTop = 90.0f;
constexpr float kCreativeRowHeight = 38.0f;
constexpr float kCreativeButtonHeight = 56.0f;

// A button of the window that runs one of its handlers.
template <class W>
void HandlerButton(W& window, const std::string& name, int row, const std::string& key,
                   void (W::*handler)()) {
    // The handler is a plain member pointer, so the window is held separately as a Ref and tested
    // at the click; a button that outlives its window then does nothing.
    TextButton(window, name, row, key, [ref = engine::Ref<W>(window), handler] {
        if (ref) (ref.get()->*handler)();
    });
}

// Works for a type that has SetIsActive(bool). The indicator is switched off at once, and the
// caller fills in its texts and sprites afterwards. The parent must have a RectTransform, since
// RectOf is applied to it.
template <class I>
I& Indicator(engine::Transform& parent, const std::string& name) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent.gameObject()));
    I& indicator = object.AddComponent<I>();
    indicator.SetIsActive(false);
    return indicator;
}

// One full-screen layer of the overlay with its vignette, both starting at the resting opacity.
engine::Ref<engine::SceneObject> OverlayLayer(DamageIndicator& overlay, const std::string& name,
                                              const engine::Color& color,
                                              engine::Ref<engine::ui::CanvasGroup>& hood,
                                              engine::Ref<engine::ui::CanvasGroup>& vignette) {
    // The two groups are returned through hood and vignette, which the caller binds to the
    // overlay's own fields, so one function serves both blood and poison. The vignette is a child
    // of the layer and disappears with it when the layer is switched off.
    engine::SceneObject& layer = engine::ui::CreateUiObject(name, &RectOf(overlay.gameObject()));
    RectOf(layer).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layer.AddComponent<engine::ui::Image>().SetColor(color);
    hood = layer.AddComponent<engine::ui::CanvasGroup>();
    hood->SetAlpha(DamageIndicator::kRestingAlpha);
    engine::SceneObject& edge = engine::ui::CreateUiObject(name + "Vignette", &RectOf(layer));
    RectOf(edge).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    vignette = edge.AddComponent<engine::ui::CanvasGroup>();
    vignette->SetAlpha(DamageIndicator::kRestingAlpha);
    // Blood and poison are hidden separately, so one can be shown without the other.
    layer.SetActive(false);
    return engine::Ref<engine::SceneObject>(layer);
}

void AddDamageOverlay(BaseUIManager& ui, engine::SceneObject& hud) {
    engine::SceneObject& root = engine::ui::CreateUiObject("DamageIndicator", &RectOf(hud));
    RectOf(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    DamageIndicator& overlay = root.AddComponent<DamageIndicator>();
    overlay.parent = engine::Ref<engine::SceneObject>(root);
    overlay.bloodObj = OverlayLayer(overlay, "Blood", kBlood, overlay.blood, overlay.bloodVignete);
    overlay.poisonObj = OverlayLayer(overlay, "Poison", kPoison, overlay.poison, overlay.poisonVignete);
    // The root is hidden as well as its layers, so a layer appears on screen when both it and the
    // root are active. That is why the overlay also gets the root, as its parent field.
    root.SetActive(false);
    ui.DamageIndicator = engine::Ref<DamageIndicator>(overlay);
}

// Adds content to a window that already exists. Row 0 holds the day counter and rows 1 to 4 the
// buttons, so a new button needs its own row number.
void AddDeathWindowContent(DeadWindow& window) {
    Panel(window, "DeadWindow/Title");
    window.dayLivesCounterText =
        engine::Ref<engine::ui::Text>(Label(RowArea(window, "DaysLived", 0), "Text", "0", 24, kInk));
    HandlerButton(window, "ContinueButton", 1, "DeadWindow/Respawn", &DeadWindow::Button_Continue);
    HandlerButton(window, "ContinueWithItemsButton", 2, "DeadWindow/KeepItems",
                  &DeadWindow::Button_Continue_WithItems);
    HandlerButton(window, "ContinueWithoutItemsButton", 3, "DeadWindow/RespawnWithoutItems",
                  &DeadWindow::Button_Continue_WithoutItems);
    HandlerButton(window, "MenuButton", 4, "DeadWindow/MainMenu", &DeadWindow::Button_Menu);
    // HandlerButton returns nothing, so the button is found again by the name it was given above.
    // If the two names differ, continueWithItems stays unset and no error is raised here.
    for (engine::Transform* child : window.transform().children())
        if (child->gameObject().name() == "ContinueWithItemsButton")
            window.continueWithItems =
                engine::Ref<engine::ui::Button>(child->gameObject().GetComponent<engine::ui::Button>());
    window.adPlacementForRespawnWithItems = AdPlacementAsset("RespawnWithItems");
    window.adPlacementForRespawnWithoutItems = AdPlacementAsset("RespawnWithoutItems");
}

void AddCreativeOffer(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    BuyCreativeModeWindow& offer = AddWindowObject<BuyCreativeModeWindow>(canvas, "BuyCreativeModeWindow");
    Panel(offer, "BuyCreativeWindow/Title");
    const MoneyManager* money = MoneyManager::Instance();
    // A missing manager and a missing pack end in the same branch: the error is logged and the
    // window is still built, with unlockCreative left at its default.
    if (const ItemsPack* pack = money ? money->GetPack(ItemPackType::UNLOCK_CREATIVE) : nullptr)
        offer.unlockCreative = *pack;
    else
        engine::LogError("No item pack UNLOCK_CREATIVE: creative mode has no price");
    HandlerButton(offer, "BuyButton", 0, "", &BuyCreativeModeWindow::Button_Ok);
    HandlerButton(offer, "NoButton", 1, "Popup/No", &BuyCreativeModeWindow::Button_No);
    // The window needs the label inside the buy button, which is reached through the button's name
    // and then the first Text below it.
    for (engine::Transform* child : offer.transform().children())
        if (child->gameObject().name() == "BuyButton")
            offer.buyText =
                engine::Ref<engine::ui::Text>(child->gameObject().GetComponentInChildren<engine::ui::Text>());
    ui.BuyCreativeModeWindow = engine::Ref<BuyCreativeModeWindow>(offer);
}

// The world options of the new-game table, a row each, then the two switches; the window wakes
// once its controls are set, so it fills and follows them.
void AddCreativeSettings(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    engine::SceneObject& object = CreateWindowObject(canvas, "CreativeSettingsWindow", kWindowAnimator);
    // Has to come before AddComponent: on an active object the window would wake with its
    // dropdowns and switches still unset.
    object.SetActive(false);
    CreativeSettingsWindow& window = object.AddComponent<CreativeSettingsWindow>();
    Panel(window, "CreativeSettings/Title");
    RectOf(object).SetSizeDelta(kCreativePanelSize);
    engine::SceneObject& page = engine::ui::CreateUiObject("Options", &RectOf(object));
    // The page spans 5% to 95% of the panel's width, 648 of 720 units. Hung from its top edge,
    // made 90 shorter than the panel and moved down by 90, it starts below the title and ends at
    // the panel's bottom: 680 - 90 = 590 high.
    RectOf(page).SetAnchors({0.05f, 0.0f}, {0.95f, 1.0f});
    RectOf(page).SetPivot({0.5f, 1.0f});
    RectOf(page).SetSizeDelta({0.0f, -kCreativeOptionsTop});
    RectOf(page).SetAnchoredPosition({0.0f, -kCreativeOptionsTop});
    OptionRows rows(page, kCreativeRowHeight);
    // Covers the whole range of the new-game window's dropdowns, so the two windows offer the same
    // world options.
    AddWorldOptionDropdowns(rows, window.dropdowns, 0, NewGameConfigWindow::kDropdownCount);
    const engine::Ref<CreativeSettingsWindow> ref(window);
    // Next hands out the following row, so the order of these calls is the order on screen, and
    // the switches come below the dropdowns.
    window.hungryThirstToggle =
        OptionSwitch(rows.Next("HungryThirst", "CreativeSettings/HungryThirst/Title"), [ref](bool value) {
            if (ref) ref->SetHungryThirst(value);
        });
    window.unlockAllLevels = OptionSwitch(
        rows.Next("UnlockAllLevels", "CreativeSettings/UnlockAllLevels/Title"), [ref](bool value) {
            if (ref) ref->SetUnlockLevels(value);
        });
    // Dereferences the first dropdown, so it must come after AddWorldOptionDropdowns has filled
    // the array.
    window.defaultSelectable = engine::Ref<engine::ui::Selectable>(*window.dropdowns[0]);
    const auto button = [&window](const std::string& name, const std::string& key, float from,
                                  void (CreativeSettingsWindow::*handler)()) {
        // The row number has no lasting effect, since the rect is moved to the panel's bottom
        // straight afterwards. The name must be unique in the window, because Find uses it to get
        // the new button back.
        HandlerButton(window, name, 0, key, handler);
        engine::ui::RectTransform& rect = RectOf(window.transform().Find(name)->gameObject());
        // Buttons are 40% of the panel wide. Save starts at 0.07 and ends at 0.47, Close runs from
        // 0.53 to 0.93, so there is a 6% gap between them and a 7% margin on both sides.
        rect.SetAnchors({from, 0.0f}, {from + 0.4f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, kCreativeButtonHeight});
        rect.SetAnchoredPosition({0.0f, kCreativeButtonHeight * 0.5f});
    };
    button("SaveButton", "CreativeSettings/Save", 0.07f, &CreativeSettingsWindow::Button_SaveSettings);
    button("CloseButton", "Common/Close", 0.53f, &CreativeSettingsWindow::Button_Close);
    // Wakes the window, so new controls have to be added above this line.
    object.SetActive(true);
    ui.CreativeSettingsWindow = ref;
}

// A notification template: a small panel with one line of text.
void Notification(const std::string& name, const std::string& key) {
    // The function is stored and run later, when the template is built, so the key is captured by
    // value and not by reference.
    engine::App::Current().templates().Register(name, [key](engine::SceneObject& root) {
        engine::ui::RectTransform& rect = RectOf(root);
        rect.SetSizeDelta({420.0f, 60.0f});
        root.AddComponent<engine::ui::Image>().SetColor(engine::Color{0.05f, 0.12f, 0.2f, 0.85f});
        LocalizedLabel(root, "Text", key, 20, kInk);
    });
}

void AddNotifications(engine::ui::RectTransform& canvas) {
    engine::SceneObject& container = engine::ui::CreateUiObject("Notifications", &canvas);
    // Anchored to the middle of the canvas's top edge and lowered by 60 units.
    RectOf(container).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    RectOf(container).SetAnchoredPosition({0.0f, -60.0f});
    auto& notifications = container.AddComponent<NotificationsManager>();
    notifications.Container = engine::Ref<engine::Transform>(container.transform());
    // Each template's label shows the localized text of its own name.
    const auto add = [](std::string& field, const std::string& name, bool labelled = true) {
        // One string serves as the template's registered name, its text key and the value in the
        // manager's field, so these cannot drift apart. The error template passes false and
        // therefore does not use its name as a text key.
        Notification(name, labelled ? name : "");
        field = name;
    };
    add(notifications.PlayerConnectionTemplate, "Notification/PlayerConnection");
    add(notifications.NetworkConnectionTemplate, "Notification/NetworkConnection");
    add(notifications.DisconnectingTemplate, "Notification/Disconnecting");
    add(notifications.CheckInternetConnectionTemplate, "Notification/CheckInternet");
    add(notifications.errorTemplate, "Notification/Error", false);
}

}  // namespace

void AddHudIndicators(BaseUIManager& ui, engine::SceneObject& hud) {
    // The controller sits on its own object under the HUD and holds references to the indicators,
    // which are children of the HUD and not of the controller.
    auto& indicators =
        engine::SceneObject::Create("Indicators", &hud.transform()).AddComponent<IndicatorController>();
    indicators.SharkAttackIndicator = AddSharkAttackIndicator(hud.transform());
    auto& trader = Indicator<Torvane::UI::TradeDovoIndicator>(hud.transform(), "TradeDovoIndicator");
    trader.animator = trader.gameObject().AddComponent<engine::Animator>();
    // The time shown here is just the starting text; the indicator holds the label through
    // timerText and can replace it.
    trader.timerText = engine::Ref<engine::ui::Text>(Label(trader.gameObject(), "Timer", "00:30", 18, kInk));
    indicators.TradeDovoIndicator = engine::Ref<Torvane::UI::TradeDovoIndicator>(trader);
    indicators.LostDovoIndicator = engine::Ref<Torvane::UI::BaseIndicatorUI>(
        Indicator<Torvane::UI::BaseIndicatorUI>(hud.transform(), "LostDovoIndicator"));
    auto& fire = Indicator<Torvane::UI::FireDovoIndicator>(hud.transform(), "FireDovoIndicator");
    fire.fireIndicator = fire.gameObject().AddComponent<engine::ui::Image>();
    // The sprites are given by name, one for each of the three fire sizes, and share the single
    // image added above.
    fire.fireSmallSprite = "FireSmall";
    fire.fireMediumSprite = "FireMedium";
    fire.fireLargeSprite = "FireLarge";
    indicators.FireDovoIndicator = engine::Ref<Torvane::UI::FireDovoIndicator>(fire);
    ui.IndicatorController = engine::Ref<IndicatorController>(indicators);
    AddDamageOverlay(ui, hud);
}

void AddGameInterfaceWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    // The death window is optional: without it this step is skipped and the other windows are
    // still built. The offer and the settings create their own window objects.
    if (ui.DeadWindow) AddDeathWindowContent(*ui.DeadWindow);
    AddCreativeOffer(ui, canvas);
    AddCreativeSettings(ui, canvas);
    AddNotifications(canvas);
}

}  // namespace content
