/*
 * Gives the slot views and recipe panels free functions over the game's singletons, so they
 * needn't reach for the player, managers or windows themselves. Each singleton is looked up again
 * at the call and tested for null, and a missing one ends in a neutral answer or in nothing being
 * done. The unlock toast is the one step that finishes later, in a callback run by a click.
 */
#include "game/ui/slots/SlotServices.hpp"

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"

namespace Torvane::UI::Slots {

PlayerInventory* LocalInventory() {
    Player* player = Player::Instance();
    return player ? player->Inventory.get() : nullptr;
}

int32_t LocalPlayerLevel() {
    const Player* player = Player::Instance();
    // A player whose stats are missing also counts as level 1, so level checks have a usable
    // number.
    return player && player->Stats ? player->Stats->GetPlayerLevel() : 1;
}

bool InfinityResources() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsInfinityResources();
}

bool AllLevelsUnlocked() {
    return LoadedWorldOptions().UnlockAllLevels;
}

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

void ShowToast(std::string_view key) {
    // The text is looked up only once a controller is found to show it.
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(Localized(key));
}

void RedrawHotbar() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}

void RefreshLocalPlayerRecord() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    Player* player = Player::Instance();
    if (save && player) save->UpdatePlayerSaveData(player->GetSaveData());
}

void SaveOpenedChest() {
    Player* player = Player::Instance();
    // Each link is tested in turn, as the player may have no interactions and no chest open.
    if (player && player->Interactions && player->Interactions->OpenedChest)
        player->Interactions->OpenedChest->SaveData();
}

void ShowUnlockedRecipeToast(const std::shared_ptr<engine::Sprite>& icon, GameState recipeWindow) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (!toasts) return;
    // The callback keeps nothing but the window's state value and finds the player and managers
    // again when clicked, because they may have changed since the toast was shown.
    toasts->ShowMessage_UnlockedReceipt(icon, [recipeWindow] {
        if (const Player* player = Player::Instance(); player && player->Interactions)
            player->Interactions->BuildUIOff();
        if (BaseUIManager* ui = BaseUIManager::Instance()) {
            CloseIfPresent(ui->InventoryWindow);
            // Just the other recipe window is closed: for `CraftMenu` that is the building window,
            // for any other state the crafting window.
            if (recipeWindow == GameState::CraftMenu)
                CloseIfPresent(ui->BuildingWindow);
            else
                CloseIfPresent(ui->CraftingWindow);
        }
        // The state changes last, after build mode and the other windows are closed, so that the
        // recipe's window opens over none of them.
        if (auto* game = GameManager::Instance()) game->ChangeState(recipeWindow);
    });
}

}  // namespace Torvane::UI::Slots
