#include "content/scenes/PopupWindows.hpp"

#include <string>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

constexpr engine::Color kBackdropColor{0.0f, 0.0f, 0.0f, 0.6f};

template <class P>
engine::Ref<P> AddYesNoPopup(engine::ui::RectTransform& canvas, const std::string& name,
                             const std::string& question) {
    P& popup = AddWindowObject<P>(canvas, name);
    Panel(popup, question);
    engine::Ref<P> ref(popup);
    TextButton(popup, "YesButton", 0, "Yes", [ref] {
        if (ref) ref->Button_Yes();
    });
    TextButton(popup, "NoButton", 1, "No", [ref] {
        if (ref) ref->Button_No();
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
                                                                          "The saved game was damaged");
    ui.DestroyBuildingConfirmWindow =
        AddYesNoPopup<DestroyBuildingConfirmWindow>(canvas, "DestroyBuildingConfirmWindow", "Remove it?");
    ui.NewGameAcceptWindow =
        AddYesNoPopup<NewGameAcceptWindow>(canvas, "NewGameAcceptWindow", "Replace the game?");
    ui.notEnoughShellWindow =
        AddYesNoPopup<NotEnoughShellWindow>(canvas, "NotEnoughShellWindow", "Not enough shells");
    ui.ConfirmDeleteItemWindow = AddYesNoPopup<PopupWindow>(canvas, "ConfirmDeleteItemWindow", "Destroy it?");
    ui.GiftExpBoosterWindow = AddYesNoPopup<GiftExpBoosterWindow>(canvas, "GiftExpBoosterWindow", "A gift");
    ui.HalloweenGiftWindow = AddYesNoPopup<PopupWindow>(canvas, "HalloweenGiftWindow", "A gift");
    ui.UnlockSaveSlotWindow = AddYesNoPopup<UnlockSaveSlotWindow>(canvas, "UnlockSaveSlotWindow", "");
    ui.UnlockSaveSlotWindow->priceText = engine::Ref<engine::ui::Text>(
        ui.UnlockSaveSlotWindow->gameObject().GetComponentInChildren<engine::ui::Text>());
}

}  // namespace content
