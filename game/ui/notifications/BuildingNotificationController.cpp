/*
 * Keeps the known buildings as a set and redraws the hotbar slots and the dots when the list of
 * new ones changes.
 */
#include "game/ui/notifications/BuildingNotificationController.hpp"

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/notifications/NewItemNotificationController.inl"

namespace Torvane::UI {

template class NewItemNotificationController<BuildingNotificationController>;

void BuildingNotificationController::RemoveKnowBuild(ItemType itemType) {
    knowCraftItems.erase(itemType);
    ForgetListed(itemType);
}

void BuildingNotificationController::UpdateView() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
    // Passes the number of new entries that need a blueprint; UpdateIcons counts the others
    // itself.
    UpdateIcons(CountNewBuildings(true));
}

}  // namespace Torvane::UI
