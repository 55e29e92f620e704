/*
 * Holds the steps shared by windows that show inventory cells. The window's address serves as the
 * subscription's owner key, so both follow calls must get the same pointer.
 */
#include "game/ui/inventory/InventorySideWindow.hpp"

#include <utility>

#include "game/items/PlayerInventory.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace InventorySideWindow {

void FollowUnlocks(const void* window, std::function<void()> recreate) {
    // The subscription does not keep the window alive; a callback that captures it must be removed
    // before the window is destroyed.
    PlayerInventory::InventorySlotUnlocked().Subscribe(std::move(recreate), window);
}

void StopFollowingUnlocks(const void* window) {
    PlayerInventory::InventorySlotUnlocked().UnsubscribeOwner(window);
}

void OpenBesideHotbar(std::function<void(Torvane::UI::Slots::HotbarSlotUI&)> hotbarAction) {
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::UI_ui_inventory_open);
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without a bottom panel the action is dropped and only the sound plays.
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->SetDoubleClickAction(std::move(hotbarAction));
}

}  // namespace InventorySideWindow
