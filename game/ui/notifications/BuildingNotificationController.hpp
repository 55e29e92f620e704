#pragma once

#include <set>

#include "game/ui/notifications/NewItemNotificationController.hpp"

namespace Torvane::UI {

// The new building recipes of each save slot; the hammer's cell counts those without blueprints.
class BuildingNotificationController : public NewItemNotificationController<BuildingNotificationController> {
public:
    std::set<ItemType> knowCraftItems;

    void AddKnowBuild(ItemType itemType) { knowCraftItems.insert(itemType); }
    // No longer known and no longer listed; nothing is redrawn.
    void RemoveKnowBuild(ItemType itemType);
    // The hotbar, then the common and blueprint dots by their own counts.
    void UpdateView();

    bool IsKnown(ItemType itemType) const { return knowCraftItems.contains(itemType); }
    void MarkKnown(ItemType itemType) { AddKnowBuild(itemType); }
};

}  // namespace Torvane::UI
