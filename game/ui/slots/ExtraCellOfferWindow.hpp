#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"

namespace Torvane::UI::Slots {

// The purchase popup of the extra inventory cells: one button for a cell, one for all remaining.
class ExtraCellOfferWindow : public BuyAdditionalSlotWindow {
public:
    engine::Ref<engine::ui::Button> buyOneButton;
    engine::Ref<engine::ui::Text> buyOneText;
    engine::Ref<engine::ui::Button> buyAllButton;
    engine::Ref<engine::ui::Text> buyAllText;

    using WindowPopup::OpenWindow;
    // Labels the buttons with the prices and the cells left, binds the chosen action (the popup
    // closes after it) and opens; buying all is offered only with more than one cell left.
    void OpenWindow(int32_t unlockOnePrice, int32_t unlockAllPrice, int32_t allSlotsCount,
                    std::function<void()> callbackBuyOne, std::function<void()> callbackBuyAll);
};

}  // namespace Torvane::UI::Slots
