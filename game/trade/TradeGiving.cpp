/*
 * Hands bought goods to the local player without losing the surplus: the inventory takes what
 * fits, and the rest goes to the ground.
 */
#include "game/trade/TradeGiving.hpp"

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"

namespace trade {

using Torvane::Database::DatabaseItem;

int32_t GiveOrDrop(Torvane::UI::PlayerInventory& inventory, Torvane::ItemType itemType, int32_t count,
                   int32_t condition, const std::string& data) {
    // Zero and negative counts change nothing and show no toast.
    if (count < 1) return 0;
    const int32_t left = inventory.AddItem(static_cast<int32_t>(itemType), count, condition, true,
                                           DatabaseItem::IsTool(itemType), data);
    // With 5 units and room for 3, AddItem leaves 2: the toast shows 3, 2 are dropped and 3 is
    // returned.
    const int32_t added = count - left;
    if (added > 0) {
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
            ui->BottomPanelWindow->UpdateViewAllSlots();
        Torvane::ShowAddedItemToast(itemType, added);
    }
    if (left < 1) return added;
    Torvane::ShowInventoryFullToast();
    Torvane::EntitiesManager* entities = Torvane::EntitiesManager::Instance();
    if (!entities) {
        engine::LogError("There is no EntitiesManager to drop " + std::to_string(left) + " " +
                         engine::EnumName(itemType) + " in front of the player: they are lost");
        return added;
    }
    const DatabaseItem* database = DatabaseItem::Instance();
    // Without a database the dropped amount itself serves as the stack limit. Empty data is passed
    // on as no data.
    entities->DropItemGround(Torvane::UI::Slots::SlotModel_t{
        static_cast<int32_t>(itemType), condition, database ? database->GetMaxStack(itemType) : left, left,
        data.empty() ? std::nullopt : std::optional(data)});
    return added;
}

}  // namespace trade
