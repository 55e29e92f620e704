/*
 * Adds items to the local player through Give, which the list helpers call once per item. The
 * hotbar is therefore redrawn after each one.
 */
#include "game/guided/cheats/CheatGifts.hpp"

#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace cheat_gifts {

using Torvane::ItemType;

int32_t Give(ItemType item, int32_t count, bool hotBarInclude) {
    Player* local = Player::Instance();
    // Nothing could be placed, so the whole count is returned as left over.
    if (!local || !local->Inventory) return count;
    const int32_t left = local->Inventory->AddItem(item, count, hotBarInclude);
    Torvane::UI::Slots::RedrawHotbar();
    return left;
}

void GiveFullStacks(std::initializer_list<ItemType> items, bool hotBarInclude) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    // Without the item database the stack size is unknown and one of each is given.
    for (ItemType item : items) Give(item, database ? database->GetMaxStack(item) : 1, hotBarInclude);
}

void GiveOneEach(std::initializer_list<ItemType> items) {
    for (ItemType item : items) Give(item, 1);
}

}  // namespace cheat_gifts
