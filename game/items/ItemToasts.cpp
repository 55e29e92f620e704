/*
 * Passes inventory messages to the toast controller; without a controller nothing is shown, and an
 * added item also needs the item database and an entry for its type.
 */
#include "game/items/ItemToasts.hpp"

#include "game/items/DatabaseItem.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace Torvane {

void ShowAddedItemToast(ItemType itemType, int32_t count) {
    auto* toasts = TopMessagingInfoController::Instance();
    const auto* database = Database::DatabaseItem::Instance();
    if (!toasts || !database) return;
    if (const auto* item = database->GetBaseItem(itemType)) toasts->ShowMessage_AddItem(*item, count);
}

void ShowInventoryFullToast() {
    if (auto* toasts = TopMessagingInfoController::Instance()) toasts->ShowMessage_InventoryFull();
}

}  // namespace Torvane
