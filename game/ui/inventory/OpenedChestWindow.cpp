/*
 * Fills the chest side from the chest that the local player's Interactions holds open, so
 * OpenedChest must be set before the window opens. Closing drops the views, closes the base window
 * and only then tells Interactions.
 */
#include "game/ui/inventory/OpenedChestWindow.hpp"

#include "engine/core/Log.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"

namespace {

Interactions* LocalInteractions() {
    Player* player = Player::Instance();
    return player ? player->Interactions.get() : nullptr;
}

}  // namespace

void OpenedChestWindow::OnOpen() {
    ChestInventoryWindow::OnOpen();
    // Cleared before the check, so an opening without a chest leaves no views from an earlier one.
    chestSlots.clear();
    Interactions* actions = LocalInteractions();
    if (!actions || !actions->OpenedChest) {
        engine::LogWarning("The chest window opened without an opened chest", this);
        return;
    }
    if (chestCellsCreator) chestCellsCreator->CreateSlots(*actions->OpenedChest, chestSlots, {});
}

void OpenedChestWindow::OnClose() {
    chestSlots.clear();
    ChestInventoryWindow::OnClose();
    if (Interactions* actions = LocalInteractions()) actions->OnCloseChest();
}
