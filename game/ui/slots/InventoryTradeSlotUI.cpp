/*
 * Draws the cell as its base does, then marks it by the last trader's mood for its item.
 */
#include "game/ui/slots/InventoryTradeSlotUI.hpp"

#include "game/trade/TraderOnDovo.hpp"

namespace Torvane::UI::Slots {

void InventoryTradeSlotUI::UpdateView() {
    InventorySlotUI::UpdateView();
    const TraderOnDovo* trader = TraderOnDovo::LastInteraction().get();
    // None turns both marks off, so a cell that was emptied loses its old mark.
    const TradeMentionStatus mood =
        IsEmpty() || !trader ? TradeMentionStatus::None : trader->GetMoodForItem(slotModel->GetItemType());
    if (positiveTradeItem) positiveTradeItem->SetActive(mood == TradeMentionStatus::Positive);
    if (negativeTradeItem) negativeTradeItem->SetActive(mood == TradeMentionStatus::Negative);
}

}  // namespace Torvane::UI::Slots
