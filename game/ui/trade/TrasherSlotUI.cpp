/*
 * Refreshes the cell through the base class, then shows the mark that matches the last trader's
 * mood for its item. A cell without a model asks about ItemType::None, and a mood that is neither
 * positive nor negative hides both marks.
 */
#include "game/ui/trade/TrasherSlotUI.hpp"

#include "game/items/SlotModel.hpp"
#include "game/trade/TraderOnDovo.hpp"

void TrasherSlotUI::UpdateView() {
    BaseSlotUI::UpdateView();
    const TraderOnDovo* trader = TraderOnDovo::LastInteraction().get();
    if (!trader) return;
    const TradeMentionStatus mood =
        trader->GetMoodForItem(slotModel ? slotModel->GetItemType() : Torvane::ItemType::None);
    if (positiveTradeItem) positiveTradeItem->SetActive(mood == TradeMentionStatus::Positive);
    if (negativeTradeItem) negativeTradeItem->SetActive(mood == TradeMentionStatus::Negative);
}
