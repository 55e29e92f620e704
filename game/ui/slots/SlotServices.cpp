#include "game/ui/slots/SlotServices.hpp"

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/WorldOptions.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace Torvane::UI::Slots {

PlayerInventory* LocalInventory() {
    Player* player = Player::Instance();
    return player ? player->Inventory.get() : nullptr;
}

int32_t LocalPlayerLevel() {
    const Player* player = Player::Instance();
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

}  // namespace Torvane::UI::Slots
