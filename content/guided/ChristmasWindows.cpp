/*
 * Builds the Christmas event's windows under the canvas and stores a Ref to each on the UI
 * manager. Two shared builders do the work: one makes popups with a take button and an optional
 * second one, the other makes the route-page window. The numbers given to the row helpers are row
 * positions, counted from the top. Button callbacks hold a Ref to their window and test it before
 * each call.
 */
#include "content/guided/ChristmasWindows.hpp"

#include <string>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/guided/ChristmasRouteListWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"

namespace content {
namespace {

constexpr int kChristmasTextSize = 22;

// A popup with its question and the yes button; `noKey` adds the no button under it.
engine::Ref<PopupWindow> GiftPopup(engine::ui::RectTransform& canvas, const std::string& name,
                                   const std::string& titleKey, const std::string& textKey,
                                   const std::string& noKey = "") {
    PopupWindow& popup = AddWindowObject<PopupWindow>(canvas, name);
    Panel(popup, titleKey);
    LocalizedLabel(RowArea(popup, "Description", 0), "Text", textKey, kChristmasTextSize, kInk);
    engine::Ref<PopupWindow> ref(popup);
    TextButton(popup, "YesButton", 1, "ChristmasEvent/Button/Take", [ref] {
        if (ref) ref->Button_Yes();
    });
    // An empty key means the popup offers no refusal, so row 2 stays free; the tree info popup is
    // built this way.
    if (!noKey.empty())
        TextButton(popup, "NoButton", 2, noKey, [ref] {
            if (ref) ref->Button_No();
        });
    return ref;
}

// Builds one route-page window; the object name is the only difference between the two made with
// it.
engine::Ref<ChristmasRouteListWindow> RouteListWindow(engine::ui::RectTransform& canvas,
                                                      const std::string& name) {
    ChristmasRouteListWindow& window = AddWindowObject<ChristmasRouteListWindow>(canvas, name);
    Panel(window, "ChristmasEvent/GetChristmasRouteWindow/Title");
    // Left empty here, since the days left aren't known when the window is built.
    window.daysLeftText = engine::Ref<engine::ui::Text>(
        Label(RowArea(window, "DaysLeft", 0), "Text", "", kChristmasTextSize, kInk));
    window.priceForOneText = engine::Ref<engine::ui::Text>(
        LocalizedLabel(RowArea(window, "PriceForOne", 1), "Text",
                       "ChristmasEvent/GetChristmasRouteWindow/Description1", kChristmasTextSize, kInk));
    engine::Ref<ChristmasRouteListWindow> ref(window);
    TextButton(window, "TakeOneButton", 2, "ChristmasEvent/GetChristmasRouteWindow/Button/GetOne", [ref] {
        if (ref) ref->Button_TakeOne();
    });
    // The empty key leaves the caption blank; the label is handed over below as priceForAllText,
    // so the price is the button's text.
    engine::ui::Button& all = TextButton(window, "TakeAllButton", 3, "", [ref] {
        if (ref) ref->Button_TakeAll();
    });
    // Holds the whole object rather than the Button component, so the button can be switched on or
    // off with its label.
    window.buyAllButton = all.gameObject();
    // If the button has no child named "Label", priceForAllText stays unset.
    if (engine::Transform* label = all.transform().Find("Label"))
        window.priceForAllText =
            engine::Ref<engine::ui::Text>(label->gameObject().GetComponent<engine::ui::Text>());
    TextButton(window, "CloseButton", 4, "Common/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    return ref;
}

}  // namespace

void AddChristmasWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.ChristmasStartEventWindow =
        GiftPopup(canvas, "ChristmasStartEventWindow", "ChristmasEvent/StartWindow/Title",
                  "ChristmasEvent/StartWindow/Description", "ChristmasEvent/Button/Later");
    ui.ChristmasTreeInfoWindow = GiftPopup(canvas, "ChristmasTreeInfoWindow", "ChristmasEvent/TreeInfo/Title",
                                           "ChristmasEvent/TreeInfo/Description");
    // Both windows have the same layout and texts; the manager tells them apart by the member each
    // is stored in.
    ui.ChristmasRouteListSingleWindow = RouteListWindow(canvas, "ChristmasRouteListSingleWindow");
    ui.ChristmasRouteListMultipleWindow = RouteListWindow(canvas, "ChristmasRouteListMultipleWindow");
}

}  // namespace content
