/*
 * Fills a popup with two purchase offers and opens it. Each opening sets the labels again and
 * rebinds both clicks through `Bind`, so the same window can be reused with new prices and
 * callbacks.
 */
#include "game/items/BuyAdditionalSlotWindow.hpp"

#include <string>

#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace {

void Bind(engine::ui::Button* button, BuyAdditionalSlotWindow& window, std::function<void()> action) {
    if (!button) return;
    // Drops the handler of the previous opening; otherwise one click would run the old action as
    // well as the new one.
    button->onClick().Clear();
    button->onClick().Subscribe(
        [&window, action = std::move(action)] {
            // The action runs while the window is still open, and an empty one simply closes it.
            if (action) action();
            window.CloseWindow();
        },
        &window);
}

}  // namespace

void BuyAdditionalSlotWindow::OpenWindow(int32_t unlockOnePrice, int32_t unlockAllPrice,
                                         int32_t allSlotsCount, std::function<void()> callbackBuyOne,
                                         std::function<void()> callbackBuyAll) {
    if (buyOneButtonText)
        buyOneButtonText->SetText(
            z_DebugExtension::FormatPair(Torvane::UI::Slots::Localized("BuyAdditionalSlot/Button/BuyOne"),
                                         std::to_string(unlockOnePrice), ""));
    if (buyAllButtonText)
        buyAllButtonText->SetText(
            z_DebugExtension::FormatPair(Torvane::UI::Slots::Localized("BuyAdditionalSlot/Button/BuyAll"),
                                         std::to_string(allSlotsCount), std::to_string(unlockAllPrice)));
    if (buyAllButton) buyAllButton->SetInteractable(allSlotsCount > 1);
    Bind(buyOneButton.get(), *this, std::move(callbackBuyOne));
    Bind(buyAllButton.get(), *this, std::move(callbackBuyAll));
    WindowPopup::OpenWindow();
}
