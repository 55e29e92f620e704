/*
 * Extends the short row's drawing with the name, left empty when the database or the name is
 * missing.
 */
#include "game/ui/trade/TradeAdsBoardItemUI.hpp"

#include "game/items/DatabaseItem.hpp"

void TradeAdsBoardItemUI::UpdateView() {
    TradeAdsBoardItemShortUI::UpdateView();
    if (!itemName) return;
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    itemName->SetText(database ? database->GetLocalizedName(itemType).value_or("") : "");
}
