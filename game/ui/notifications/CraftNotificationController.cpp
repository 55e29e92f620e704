/*
 * Tracks known craft recipes in a vector that may hold repeats, and draws the counters and dots
 * from the current slot's list.
 */
#include "game/ui/notifications/CraftNotificationController.hpp"

#include <algorithm>

#include "game/ui/notifications/NewItemNotificationController.inl"

namespace Torvane::UI {

template class NewItemNotificationController<CraftNotificationController>;

bool CraftNotificationController::IsKnown(ItemType itemType) const {
    return std::find(knowCraftItems.begin(), knowCraftItems.end(), itemType) != knowCraftItems.end();
}

void CraftNotificationController::RemoveKnowCraft(ItemType itemType) {
    const auto found = std::find(knowCraftItems.begin(), knowCraftItems.end(), itemType);
    // Erases a single occurrence: with an item known twice, IsKnown stays true and Register still
    // ignores it.
    if (found != knowCraftItems.end()) knowCraftItems.erase(found);
    ForgetListed(itemType);
}

void CraftNotificationController::UpdateView() {
    // Counters include the entries that need blueprints, which the dots leave out.
    for (const auto& counter : notificationContainers)
        if (counter) counter->UpdateView(GetCount());
    UpdateIcons(CountNewBuildings(false));
}

}  // namespace Torvane::UI
