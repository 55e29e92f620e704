/*
 * Looks the chest up through the local player at each swap instead of keeping a pointer, so a swap
 * without an opened chest saves nothing; the rename press calls the window's own button method.
 */
#include "game/ui/inventory/ChestInventoryGamepadSupport.hpp"

#include "game/devices/storage/Chest.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"

void ChestInventoryGamepadSupport::OnSwapped() {
    const Player* player = Player::Instance();
    if (Chest* chest = player && player->Interactions ? player->Interactions->OpenedChest.get() : nullptr)
        chest->SaveData();
}

void ChestInventoryGamepadSupport::HandleOwnActions(engine::InputPlayer& player) {
    if (_window && player.GetButtonDown(kRenameAction)) _window->Button_RenameChestName();
}
