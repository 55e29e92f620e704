#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/PopupWindow.hpp"

// The confirmation of a cosmetic item's or set's purchase, with its price in the item's currency.
class BuySkinWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Text> priceDescription;
    engine::Ref<engine::ui::Text> priceButtonText;

    using PopupWindow::OpenWindow;
    void OpenWindow(int32_t price, bool isSet, bool isPvPItem, std::function<void()> ok,
                    std::function<void()> cancel);
    // The localized description; its key ends in "PvP" for a PvP item, else in "/PC" with isPC.
    static std::string GetDescriptionText(bool isSet, bool isPvPItem, bool isPC);
    // The localized button text of the currency.
    static std::string GetButtonText(bool isPvPItem, bool isPC);
};

// The notice that creative mode is locked; its ok runs the action it was opened with, by default
// the creative-mode purchase.
class CreativeModeLockWindow : public PopupWindow {
public:
    void Button_Ok();

protected:
    void OnOpen() override;
};
