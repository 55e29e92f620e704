/*
 * Assembles the island resource journal: a short list in the corner, a full scrolling list and a
 * completion window, all tied to one networked listener. The windows go onto the interface
 * manager's canvas, while the listener lives on a scene object of its own and holds references to
 * the three. That object stays inactive during assembly and is switched on as the last step. The
 * two list windows get only the name of the row template, so the template has to be registered
 * before either of them makes a row.
 */
#include "content/ui/IslandResourceWindows.hpp"

#include "content/monetization/AdsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/island/IslandResourceCollectedUI.hpp"
#include "game/ui/island/IslandResourceCompleteWindow.hpp"
#include "game/ui/island/IslandResourceFullWindow.hpp"
#include "game/ui/island/IslandResourceShortWindow.hpp"
#include "game/world/IslandPickableUIListener.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;
using engine::ui::RectTransform;

// The short and the full window both use this template, so a change to BuildRow shows in both.
constexpr const char* kRowTemplate = "IslandResourceRow";
// Scene views 1 and 2 are the weather's and the effects service's.
constexpr int32_t kJournalViewId = 3;
constexpr int32_t kRewardPearls = 50;
constexpr float kRowHeight = 40.0f;
constexpr float kIconSize = 32.0f;
constexpr int kFontSize = 20;
constexpr engine::Vector2 kShortSize{180.0f, 140.0f};
constexpr engine::Vector2 kButtonSize{160.0f, 56.0f};

// Builds one journal row under the given root. The icon and the status text are handed over blank,
// so whoever uses the row component has to fill them in.
void BuildRow(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({0.0f, kRowHeight});
    auto& row = root.AddComponent<IslandResourceCollectedUI>();
    engine::SceneObject& icon = engine::ui::CreateUiObject("Icon", &RectOf(root));
    // Both anchors are the middle of the left edge, which keeps the icon at that edge at a fixed
    // size however wide the row becomes.
    RectOf(icon).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    RectOf(icon).SetSizeDelta({kIconSize, kIconSize});
    row._icon = icon.AddComponent<engine::ui::Image>();
    row._statusText = Label(root, "Status", "", kFontSize, kInk);
}

// A vertical list filling the window below its title, its rows made from the row template.
engine::Ref<engine::Transform> List(engine::SceneObject& window) {
    // The layout group stacks the rows, so code that adds one has only to parent it to this
    // object, without computing a position.
    engine::SceneObject& list = engine::ui::CreateUiObject("List", &RectOf(window));
    list.AddComponent<engine::ui::VerticalLayoutGroup>();
    return engine::Ref<engine::Transform>(list.transform());
}

// Unlike the other two windows this one gets no panel, title or buttons: it is a bare list.
IslandResourceShortWindow& AddShortWindow(RectTransform& canvas) {
    auto& window = AddWindowObject<IslandResourceShortWindow>(canvas, "IslandResourceShortWindow");
    RectTransform& rect = RectOf(window.gameObject());
    // Anchored to the canvas's top right corner as a point, so the window stays 180 by 140 at any
    // canvas size.
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(kShortSize);
    window._container = List(window.gameObject());
    window._collectedResourceTemplate = kRowTemplate;
    return window;
}

IslandResourceFullWindow& AddFullWindow(RectTransform& canvas) {
    auto& window = AddWindowObject<IslandResourceFullWindow>(canvas, "IslandResourceFullWindow");
    Panel(window, "IslandResourceFullWindow/Title");
    window._container = List(window.gameObject());
    auto& scroll = window.gameObject().AddComponent<engine::ui::ScrollRect>();
    // The scrolled content is the same object as the row container, so rows added to the container
    // scroll with it. The container therefore has to be assigned first.
    scroll.SetContent(&RectOf(window._container->gameObject()));
    window._scrollRect = scroll;
    engine::SceneObject& progress = engine::ui::CreateUiObject("Progress", &RectOf(window));
    // The bar spans from 10 to 90 percent of the window's width along its bottom edge, and its
    // height stays fixed at 16.
    RectOf(progress).SetAnchors({0.1f, 0.0f}, {0.9f, 0.0f});
    RectOf(progress).SetSizeDelta({0.0f, 16.0f});
    window._progressSlider = progress.AddComponent<engine::ui::Slider>();
    window._islandResourceCollectedUITemplate = kRowTemplate;
    // The window is captured by reference, so it must live as long as the button that calls it;
    // here the button is built on that same window.
    TextButton(window, "Close", 3, "IslandResourceFullWindow/Button/Close",
               [&window] { window.Button_Close(); });
    return window;
}

IslandResourceCompleteWindow& AddCompleteWindow(RectTransform& canvas) {
    auto& window = AddWindowObject<IslandResourceCompleteWindow>(canvas, "IslandResourceCompleteWindow");
    Panel(window, "IslandResourceCompleteWindow/Title");
    engine::SceneObject& description = engine::ui::CreateUiObject("Description", &RectOf(window));
    window._descriptionText = Label(description, "Text", "", kFontSize, kInk);
    // The reward is set here as the plain amount of 50, and the window's two buttons call separate
    // methods for taking it.
    window._currencyCount = kRewardPearls;
    window._adPlacement = AdPlacementAsset("IslandResourceComplete");
    engine::SceneObject& take =
        LabelledButton(window.gameObject(), "Take", kButtonSize, "IslandResourceCompleteWindow/Button/Take",
                       [&window] { window.Button_TakeBonus(); });
    // Here the Button component is fetched from the new object, while the other field takes what
    // LabelledButton returns directly. Keep the difference in mind when swapping or copying these
    // two blocks.
    window._rewardDayButton = take.GetComponent<engine::ui::Button>();
    window._x2Button =
        LabelledButton(window.gameObject(), "X2", kButtonSize, "IslandResourceCompleteWindow/Button/X2",
                       [&window] { window.Button_X2Bonus(); });
    return window;
}

}  // namespace

void RegisterIslandResourceTemplates(engine::App& app) {
    // Registering stores the builder under the name the windows carry in their template fields;
    // the two must stay the same constant.
    app.templates().Register(kRowTemplate, BuildRow);
}

void AddIslandResourceJournal() {
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without an interface manager there is no canvas for the windows. Leaving before anything is
    // created means no listener is left behind without its windows.
    if (!ui) return;
    RectTransform& canvas = RectOf(ui->gameObject());
    // Inactive until its view has its id, which a view takes when it is enabled.
    engine::SceneObject& object = engine::SceneObject::Create("IslandPickableUIListener");
    object.SetActive(false);
    // The id is fixed and must not be used by another scene view. It is set while the object is
    // still inactive, so it is in place when the view is enabled.
    object.AddComponent<engine::NetworkView>().SetViewId(kJournalViewId);
    auto& listener = object.AddComponent<IslandPickableUIListener>();
    // The windows are also assigned before activation, so the listener has all three references by
    // the time it is enabled.
    listener._shortWindow = AddShortWindow(canvas);
    listener._fullInfoWindow = AddFullWindow(canvas);
    listener._completeWindow = AddCompleteWindow(canvas);
    // This has to stay last: anything moved below it would be missing when the view and the
    // listener are enabled.
    object.SetActive(true);
}

}  // namespace content
