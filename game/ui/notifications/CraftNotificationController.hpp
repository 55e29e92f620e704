#pragma once

#include <vector>

#include "game/ui/notifications/NewItemNotificationController.hpp"

namespace Torvane::UI {

// The new craft recipes of each save slot. A known entry may be listed more than once; forgetting
// takes out one occurrence.
class CraftNotificationController : public NewItemNotificationController<CraftNotificationController> {
public:
    std::vector<ItemType> knowCraftItems;
    std::vector<engine::Ref<NotificationCounterUI>> notificationContainers;

    void AddKnowCraft(ItemType itemType) { knowCraftItems.push_back(itemType); }
    // One occurrence less known, and no longer listed; nothing is redrawn.
    void RemoveKnowCraft(ItemType itemType);
    // The current slot's number of new entries.
    int32_t GetCount() const { return list().Count(); }
    // The counters show GetCount(); the dots, common and blueprint alike, follow the new entries
    // without blueprints (see docs/ARCHITECTURE.md).
    void UpdateView();

    bool IsKnown(ItemType itemType) const;
    void MarkKnown(ItemType itemType) { AddKnowCraft(itemType); }
};

}  // namespace Torvane::UI
