/*
 * Fills purchase confirmations with localized texts and runs the action chosen in the popup. The
 * skin window builds its texts from the kind of item and then hands the two callbacks to
 * PopupWindow. The creative-mode notice falls back to opening the purchase window.
 */
#include "game/monetization/BuySkinWindow.hpp"

#include <algorithm>
#include <cctype>

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace {

std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string BuySkinWindow::GetDescriptionText(bool isSet, bool isPvPItem, bool isPC) {
    // PvP is tested first, so it wins over isPC: a PvP set gives
    // "BuySkinSetWindow/DescriptionPvP", a single item with isPC "BuySkinWindow/Description/PC".
    std::string key = isSet ? "BuySkinSetWindow/Description" : "BuySkinWindow/Description";
    if (isPvPItem)
        key += "PvP";
    else if (isPC)
        key += "/PC";
    return Torvane::UI::Slots::Localized(key);
}

std::string BuySkinWindow::GetButtonText(bool isPvPItem, bool isPC) {
    if (isPvPItem) return Torvane::UI::Slots::Localized("Buttons/BuyForPvPCurrency");
    return Torvane::UI::Slots::Localized(isPC ? "Buttons/BuyForPearlShell" : "Buttons/BuyForPearls");
}

void BuySkinWindow::OpenWindow(int32_t price, bool isSet, bool isPvPItem, std::function<void()> ok,
                               std::function<void()> cancel) {
    const std::string amount = std::to_string(price);
    // The text fields are optional, and isPC is passed as false, so the window shows pearl or PvP
    // texts.
    if (priceDescription)
        priceDescription->SetText(
            z_DebugExtension::FormatPair(GetDescriptionText(isSet, isPvPItem, false), amount, ""));
    if (priceButtonText)
        priceButtonText->SetText(
            z_DebugExtension::FormatPair(Upper(GetButtonText(isPvPItem, false)), amount, ""));
    PopupWindow::OpenWindow(std::move(ok), std::move(cancel));
}

void CreativeModeLockWindow::OnOpen() {
    PopupWindow::OnOpen();
    if (!okAction)
        okAction = [] {
            // The manager is looked up when ok is pressed, not when the window opens, so no
            // pointer to it is kept.
            if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->BuyCreativeModeWindow);
        };
}

void CreativeModeLockWindow::Button_Ok() {
    // The action runs before the window closes; if it throws, the window stays open.
    if (okAction) okAction();
    CloseWindow();
}
