/*
 * Stores a row's item and status, then draws both icons from them.
 */
#include "game/ui/trade/TradeAdsBoardItemShortUI.hpp"

#include "engine/render/Sprite.hpp"
#include "game/items/DatabaseItem.hpp"

void TradeAdsBoardItemShortUI::Init(TradeMentionStatus mentionStatus, Torvane::ItemType item) {
    status = mentionStatus;
    itemType = item;
    // Called after both fields are set, since drawing reads them. The call is virtual, so a
    // derived row adds its own parts here too.
    UpdateView();
}

void TradeAdsBoardItemShortUI::UpdateView() {
    if (itemIcon) {
        const auto* database = Torvane::Database::DatabaseItem::Instance();
        const auto icon = database ? database->GetIcon(itemType) : nullptr;
        // Without a database or an icon the sprite name is emptied, so a reused row doesn't keep
        // the last item's picture.
        itemIcon->SetSpriteName(icon ? icon->name() : std::string());
    }
    if (itemMentionStatusIcon)
        itemMentionStatusIcon->SetSpriteName(status == TradeMentionStatus::Positive ? positiveItemSprite
                                                                                    : negativeItemSprite);
}
