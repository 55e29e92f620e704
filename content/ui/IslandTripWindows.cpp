/*
 * Builds the three windows used around an island trip: the route list, its empty counterpart with
 * an ad button, and the readiness check. Each helper creates a window on the canvas, fills in its
 * fields and buttons, and finally stores it in the interface manager, through which other code
 * reaches it. The rows and readiness marks are templates that the windows know by name alone.
 * Those templates must therefore be registered before a window first makes a row or a mark.
 */
#include "content/ui/IslandTripWindows.hpp"

#include "content/monetization/AdsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/EmptyRouteChoiceWindow.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/ui/windows/RouteListInfoUI.hpp"
#include "game/ui/windows/ui_GetRouteListForAdsButton.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;
using engine::ui::RectTransform;

constexpr const char* kRouteRowTemplate = "RouteListRow";
constexpr const char* kMarkAccepted = "ReadinessMarkAccepted";
constexpr const char* kMarkCanceled = "ReadinessMarkCanceled";
constexpr const char* kMarkEmpty = "ReadinessMarkEmpty";
constexpr float kTripRowHeight = 64.0f;
constexpr float kMarkSize = 32.0f;
constexpr int kTripFontSize = 22;
constexpr Color kAcceptedColor{0.2f, 0.8f, 0.3f, 1.0f};
constexpr Color kCanceledColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color kEmptyColor{0.5f, 0.5f, 0.5f, 1.0f};

// A child filling the horizontal band [from, to] of its parent.
engine::SceneObject& Band(engine::SceneObject& parent, const char* name, float from, float to) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectTransform& rect = RectOf(object);
    // The anchors are fractions of the parent's width, and with no size delta the band follows the
    // parent when it is resized. For example, 0.2 to 0.5 in a row 400 wide covers 80 to 200.
    rect.SetAnchors({from, 0.0f}, {to, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

// The four bands share the row without gaps: preview 20 percent, type 30, latitude 25 and
// longitude 25. Widening one means moving its neighbour's edge as well.
void BuildRouteRow(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({0.0f, kTripRowHeight});
    auto& background = root.AddComponent<engine::ui::Image>();
    auto& toggle = root.AddComponent<engine::ui::Toggle>();
    auto& row = root.AddComponent<RouteListInfoUI>();
    row.Toggle = toggle;
    // The list holds just the row's background, so that is the one image the row can recolour
    // through it.
    row.changedImageColor = {engine::Ref<engine::ui::Image>(background)};
    row.islandPreview = Band(root, "Preview", 0.0f, 0.2f).AddComponent<engine::ui::Image>();
    row.smallIslandSprite = "IslandSmall";
    row.mediumIslandSprite = "IslandMedium";
    row.bigIslandSprite = "IslandBig";
    row.typeIslandText = Label(Band(root, "Type", 0.2f, 0.5f), "Text", "", kTripFontSize, kInk);
    row.latitudeText = Label(Band(root, "Latitude", 0.5f, 0.75f), "Text", "", kTripFontSize, kInk);
    row.longitudeText = Label(Band(root, "Longitude", 0.75f, 1.0f), "Text", "", kTripFontSize, kInk);
    engine::SceneObject& frame = Band(root, "Frame", 0.0f, 1.0f);
    // The frame covers the whole row and starts hidden, so a new row does not look selected.
    frame.SetActive(false);
    row.frameSelectable = frame;
}

void RegisterMark(engine::App& app, const char* name, const Color& color) {
    // The colour is captured by value because the builder is kept and can run after this function,
    // and its reference parameter, are gone.
    app.templates().Register(name, [color](engine::SceneObject& root) {
        RectOf(root).SetSizeDelta({kMarkSize, kMarkSize});
        root.AddComponent<engine::ui::Image>().SetColor(color);
    });
}

// The window gets the list in three roles: the parent for new rows, the scrolled content and the
// holder of the toggle group.
void AddRouteListWindow(BaseUIManager& ui, RectTransform& canvas) {
    auto& window = AddWindowObject<RouteChoiceWindow>(canvas, "RouteListWindow");
    Panel(window, "ChooseRouteListWindow/Title");
    engine::SceneObject& list = engine::ui::CreateUiObject("List", &RectOf(window));
    list.AddComponent<engine::ui::VerticalLayoutGroup>();
    auto& scroll = window.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.SetContent(&RectOf(list));
    window.listContainer = RectOf(list);
    window._scrollRect = scroll;
    // BuildRouteRow leaves its toggle without a group. The group is passed to the window, so
    // joining each row's toggle to it is up to the code that makes the rows.
    window.ToggleGroup = list.AddComponent<engine::ui::ToggleGroup>();
    window.routeListTemplate = kRouteRowTemplate;
    TextButton(window, "Travel", 3, "ChooseRouteListWindow/Button/Travel",
               [&window] { window.Button_Travel(); });
    TextButton(window, "Close", 4, "ChooseRouteListWindow/Button/Close",
               [&window] { window.Button_Close(); });
    // The button is found again by the name given to TextButton above. The two strings must match
    // and the button must already exist, because the result of Find is used without a null check.
    window.travelButton = window.transform().Find("Travel")->gameObject().GetComponent<engine::ui::Button>();
    // The manager's field has the type ChooseRouteListWindow, so the reference is made with that
    // type although the object is a RouteChoiceWindow.
    ui.RouteListWindow = engine::Ref<ChooseRouteListWindow>(window);
}

void AddEmptyRouteListWindow(BaseUIManager& ui, RectTransform& canvas) {
    auto& window = AddWindowObject<EmptyRouteChoiceWindow>(canvas, "EmptyRouteListWindow");
    Panel(window, "EmptyRouteListWindow/Title");
    // The click handler is empty on purpose: the button is given to the ad component below, and
    // this window reacts only to that component's event.
    TextButton(window, "GetRouteListForAds", 2, "ChooseRouteListWindow/Button/GetRouteListForAds", [] {});
    engine::SceneObject& adButton = window.transform().Find("GetRouteListForAds")->gameObject();
    auto& forAds = adButton.AddComponent<ui_GetRouteListForAdsButton>();
    forAds.button = adButton.GetComponent<engine::ui::Button>();
    // The caption is the text that TextButton put below the button's object, so the search works
    // only after that call.
    forAds.buttonText = adButton.GetComponentInChildren<engine::ui::Text>();
    forAds.adPlacement = AdPlacementAsset("RouteList");
    // The window closes when the component reports a watched ad, not when the button is clicked.
    forAds.onWatchedAd.Subscribe([&window] { window.CloseWindow(); }, &window);
    TextButton(window, "Close", 4, "EmptyRouteListWindow/Button/Close", [&window] { window.CloseWindow(); });
    ui.EmptyRouteListWindow = engine::Ref<z_EmptyRouteListWindow>(window);
}

// The wait group holds the marks and the timer, the invite group the description. Neither is
// hidden here, so showing the right one is left to the window.
void AddReadinessCheck(BaseUIManager& ui, RectTransform& canvas) {
    auto& window = AddWindowObject<ReadinessCheckWindow>(canvas, "ReadinessCheckPopup");
    Panel(window, "ReadinessCheck/Title");
    engine::SceneObject& wait = engine::ui::CreateUiObject("WaitGroup", &RectOf(window));
    engine::SceneObject& marks = engine::ui::CreateUiObject("Marks", &RectOf(wait));
    marks.AddComponent<engine::ui::HorizontalLayoutGroup>();
    window.WaitCheckMarksContainer = marks.transform();
    window.WaitTimer = Label(wait, "Timer", "", kTripFontSize, kInk);
    window.WaitGroup = wait;
    engine::SceneObject& invite = engine::ui::CreateUiObject("InviteGroup", &RectOf(window));
    window.InviteDescription = Label(invite, "Description", "", kTripFontSize, kInk);
    window.InviteGroup = invite;
    // Accept and Cancel belong to the window itself rather than to a group, so hiding the invite
    // group does not hide them.
    TextButton(window, "Accept", 3, "ReadinessCheck/Button/Accept", [&window] { window.Button_Accept(); });
    TextButton(window, "Cancel", 4, "ReadinessCheck/Button/Cancel", [&window] { window.Button_Cancel(); });
    // The window keeps only template names, one for each answer state. They are the same constants
    // that RegisterIslandTripTemplates uses, and renaming one side alone would break the lookup.
    window.CheckMarkAccepted = kMarkAccepted;
    window.CheckMarkCanceled = kMarkCanceled;
    window.CheckMarkEmpty = kMarkEmpty;
    ui.ReadinessCheckPopup = engine::Ref<ReadinessCheck>(window);
}

}  // namespace

void RegisterIslandTripTemplates(engine::App& app) {
    app.templates().Register(kRouteRowTemplate, BuildRouteRow);
    // The three marks differ only in name and colour, so a further state needs a constant, a line
    // here and a field in the window.
    RegisterMark(app, kMarkAccepted, kAcceptedColor);
    RegisterMark(app, kMarkCanceled, kCanceledColor);
    RegisterMark(app, kMarkEmpty, kEmptyColor);
}

// The three calls share nothing but the manager and the canvas, and none reads what another has
// set.
void AddIslandTripWindows(BaseUIManager& ui, RectTransform& canvas) {
    AddRouteListWindow(ui, canvas);
    AddEmptyRouteListWindow(ui, canvas);
    AddReadinessCheck(ui, canvas);
}

}  // namespace content
