/*
 * Builds the interface's small popups on a canvas and stores a Ref to each in the interface
 * manager. Two templates cover the repeated shapes, a question with yes and no buttons and a
 * message with one close button; the remaining windows get their layout from helpers. The button
 * handlers with a body capture a Ref by value and test it before calling the popup, so a click
 * does nothing once that Ref is empty. Some steps read a manager field set just before, so their
 * order matters.
 */
#include "content/scenes/PopupWindows.hpp"

#include <string>

#include "content/scenes/LetterPopups.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/popups/SmallPopups.hpp"
#include "game/ui/windows/GiftWindows.hpp"

namespace content {
namespace {

constexpr engine::Color kBackdropColor{0.0f, 0.0f, 0.0f, 0.6f};

// P must offer Button_Yes and Button_No, since the template calls them by name. An empty question
// key is passed on to Panel as it is.
template <class P>
engine::Ref<P> AddYesNoPopup(engine::ui::RectTransform& canvas, const std::string& name,
                             const std::string& questionKey) {
    P& popup = AddWindowObject<P>(canvas, name);
    Panel(popup, questionKey);
    engine::Ref<P> ref(popup);
    TextButton(popup, "YesButton", 0, "Popup/Yes", [ref] {
        if (ref) ref->Button_Yes();
    });
    TextButton(popup, "NoButton", 1, "Popup/No", [ref] {
        if (ref) ref->Button_No();
    });
    return ref;
}

// Looks the button up by the name it was created with; a missing child, or a child without a
// button component, gives an empty Ref.
engine::Ref<engine::ui::Button> ButtonOf(WindowPopup& window, const std::string& name) {
    engine::Transform* found = window.transform().Find(name);
    return engine::Ref<engine::ui::Button>(found ? found->gameObject().GetComponent<engine::ui::Button>()
                                                 : nullptr);
}

// Accepts null, so the result of ButtonOf can be passed on untested; a button without a Label
// child gives an empty Ref too.
engine::Ref<engine::ui::Text> LabelOf(const engine::ui::Button* button) {
    engine::Transform* found = button ? button->transform().Find("Label") : nullptr;
    return engine::Ref<engine::ui::Text>(found ? found->gameObject().GetComponent<engine::ui::Text>()
                                               : nullptr);
}

// The offer of extra inventory cells: one button per offer, labelled with its price when it opens.
engine::Ref<BuyAdditionalSlotWindow> AddBuyAdditionalSlotWindow(engine::ui::RectTransform& canvas) {
    auto& popup = AddWindowObject<BuyAdditionalSlotWindow>(canvas, "BuyAdditionalSlotWindow");
    Panel(popup, "BuyCellsWindow/Title");
    // The handlers are empty and the labels blank here; the window is handed both buttons and
    // their texts further down.
    TextButton(popup, "BuyOneButton", 0, "", [] {});
    TextButton(popup, "BuyAllButton", 1, "", [] {});
    engine::Ref<BuyAdditionalSlotWindow> ref(popup);
    TextButton(popup, "CloseButton", 2, "Common/Close", [ref] {
        if (ref) ref->Button_Close();
    });
    // These lookups need the two buttons above to exist already and repeat their names exactly; a
    // changed name would leave an empty Ref and still compile.
    popup.buyOneButton = ButtonOf(popup, "BuyOneButton");
    popup.buyAllButton = ButtonOf(popup, "BuyAllButton");
    popup.buyOneButtonText = LabelOf(popup.buyOneButton.get());
    popup.buyAllButtonText = LabelOf(popup.buyAllButton.get());
    return ref;
}

// A message with one close button.
template <class P>
engine::Ref<P> AddMessagePopup(engine::ui::RectTransform& canvas, const std::string& name,
                               const std::string& messageKey) {
    P& popup = AddWindowObject<P>(canvas, name);
    Panel(popup, messageKey);
    engine::Ref<P> ref(popup);
    TextButton(popup, "CloseButton", 0, "Common/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    return ref;
}

}  // namespace

void AddBlackScreen(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    BlackScreenWindow& window = AddWindowObject<BlackScreenWindow>(canvas, "BlackScreenWindow");
    window.gameObject().AddComponent<engine::ui::Image>().SetColor(kBackdropColor);
    ui.BlackScreenWindow = engine::Ref<WindowPopup>(window);
}

void AddPopupWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.DamagableSavedGameWindow = AddYesNoPopup<DamagableSavedGameWindow>(canvas, "DamagableSavedGameWindow",
                                                                          "Popup/DamagedSave/Title");
    ui.DestroyBuildingConfirmWindow = AddYesNoPopup<DestroyBuildingConfirmWindow>(
        canvas, "DestroyBuildingConfirmWindow", "Popup/RemoveBuilding/Title");
    ui.NewGameAcceptWindow =
        AddYesNoPopup<NewGameAcceptWindow>(canvas, "NewGameAcceptWindow", "Popup/ReplaceGame/Title");
    ui.notEnoughShellWindow =
        AddYesNoPopup<NotEnoughShellWindow>(canvas, "NotEnoughShellWindow", "Popup/NotEnoughShells/Title");
    ui.ConfirmDeleteItemWindow =
        AddYesNoPopup<PopupWindow>(canvas, "ConfirmDeleteItemWindow", "Popup/DestroyItem/Title");
    ui.GiftExpBoosterWindow = engine::Ref<GiftExpBoosterWindow>(
        AddWindowObject<GiftExpBoosterWindow>(canvas, "GiftExpBoosterWindow"));
    // The layout helper reaches the window through the field just assigned, so the assignment must
    // stay ahead of it; the letter window below follows the same order.
    AddGiftExpBoosterLayout(*ui.GiftExpBoosterWindow);
    ui.LetterWindow = engine::Ref<LetterWindow>(AddWindowObject<LetterWindow>(canvas, "LetterWindow"));
    AddLetterWindowLayout(*ui.LetterWindow);
    ui.HalloweenGiftWindow =
        AddYesNoPopup<PopupWindow>(canvas, "HalloweenGiftWindow", "Popup/HalloweenGift/Title");
    ui.BuyAdditionalSlotWindow = AddBuyAdditionalSlotWindow(canvas);
    ui.PlatformConnectionErrorWindow = AddMessagePopup<WindowPopup>(canvas, "PlatformConnectionErrorWindow",
                                                                    "Popup/PlatformConnectionError/Title");
    ui.AppVersionConnectionErrorWindow = AddMessagePopup<WindowPopup>(
        canvas, "AppVersionConnectionErrorWindow", "Popup/AppVersionConnectionError/Title");
    ui.UnlockSaveSlotWindow = AddYesNoPopup<UnlockSaveSlotWindow>(canvas, "UnlockSaveSlotWindow", "");
    // The search goes by type and not by name, so a Text placed earlier under the window would
    // become the price text instead.
    ui.UnlockSaveSlotWindow->priceText = engine::Ref<engine::ui::Text>(
        ui.UnlockSaveSlotWindow->gameObject().GetComponentInChildren<engine::ui::Text>());
}

}  // namespace content
