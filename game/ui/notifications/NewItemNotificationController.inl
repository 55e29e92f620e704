#pragma once

#include "game/items/DatabaseItem.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/notifications/NewItemNotificationController.hpp"

namespace Torvane::UI {

template <class Derived>
int32_t NewItemNotificationController<Derived>::CountNewBuildings(bool requiredBlueprint) const {
    const Torvane::Database::DatabaseItem* database = Torvane::Database::DatabaseItem::Instance();
    return list_.CountWhere([&](ItemType itemType) {
        const bool needs = database && database->NeedBlueprint_Building(itemType);
        return needs == requiredBlueprint;
    });
}

template <class Derived>
void NewItemNotificationController<Derived>::OnEnable() {
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &NewItemNotificationController::OnGameLoaded);
}

template <class Derived>
void NewItemNotificationController<Derived>::OnDisable() {
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

template <class Derived>
void NewItemNotificationController<Derived>::UpdateIcons(int32_t blueprintCount) const {
    const bool common = CountNewBuildings(false) > 0;
    for (const auto& icon : commonIconNotifications)
        if (icon) icon->UpdateView(common);
    for (const auto& icon : blueprintsIconNotifications)
        if (icon) icon->UpdateView(blueprintCount > 0);
}

}  // namespace Torvane::UI
