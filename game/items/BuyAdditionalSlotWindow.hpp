#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/PopupWindow.hpp"

// The offer of one or all remaining extra inventory cells.
class BuyAdditionalSlotWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Button> buyOneButton;
    engine::Ref<engine::ui::Text> buyOneButtonText;
    engine::Ref<engine::ui::Button> buyAllButton;
    engine::Ref<engine::ui::Text> buyAllButtonText;

    using PopupWindow::OpenWindow;
    // Labels the buttons with the prices and the cells left, binds the chosen action (the popup
    // closes after it) and opens; buying all is offered only with more than one cell left.
    void OpenWindow(int32_t unlockOnePrice, int32_t unlockAllPrice, int32_t allSlotsCount,
                    std::function<void()> callbackBuyOne, std::function<void()> callbackBuyAll);
};
