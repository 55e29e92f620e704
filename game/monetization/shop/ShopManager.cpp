#include "game/monetization/shop/ShopManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

struct ShopEvents {
    engine::Event<> experienceMultiplayerChanged;
};

}  // namespace

int32_t ShopManager::GetExpMultiplayer() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (save && save->GameConfig.UnlockAllLevels) return 1;
    const ShopManager* shop = Instance();
    return shop ? shop->localExpMultiplier : 1;
}

engine::Event<>& ShopManager::ExperienceMultiplayerChanged() {
    return engine::AppStatic<ShopEvents>::Get().experienceMultiplayerChanged;
}

void ShopManager::SetExpirienceMultiplayer(int32_t expMult, int32_t seconds) {
    const auto now = std::chrono::system_clock::now();
    expBoostExpired = std::max(expBoostExpired, now) + std::chrono::seconds(seconds);
    localExpMultiplier = expMult;
    ExperienceMultiplayerChanged().Raise();
}

void ShopManager::OnBuy(ItemPackType itemPackType, int32_t price) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(z_SoundConst::Event::buy);
    engine::LogInfo("Bought the pack " + engine::EnumName(itemPackType) + " for " + std::to_string(price) +
                    " pearls");
    if (MoneyManager* money = MoneyManager::Instance()) money->ClaimMoneyPearl(price, true);
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(price);
}

void ShopManager::UpdateMoneyTexts() {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    money->NotifyChangedPearl();
    money->NotifyChangedShell();
}
