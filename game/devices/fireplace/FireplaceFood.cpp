/*
 * Maps each raw food to its cooked kind, clearing first so refills don't duplicate.
 */
#include "game/devices/fireplace/FireplaceFood.hpp"

#include "game/items/DatabaseItem.hpp"

namespace Torvane {

void FireplaceFood::Fill() {
    cookedFood.clear();
    for (ItemType raw : rawFood) cookedFood.push_back(Database::DatabaseItem::GetCockedType(raw));
}

}  // namespace Torvane
