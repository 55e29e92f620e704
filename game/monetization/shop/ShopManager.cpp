#include "game/monetization/shop/ShopManager.hpp"

#include "game/saveload/SaveLoadManager.hpp"

int32_t ShopManager::GetExpMultiplayer() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (save && save->GameConfig.UnlockAllLevels) return 1;
    const ShopManager* shop = Instance();
    return shop ? shop->localExpMultiplier : 1;
}
