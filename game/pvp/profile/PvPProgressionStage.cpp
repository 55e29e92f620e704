/*
 * Pays out a stage's reward. Currencies go to the money manager at once, while the items wait in a
 * routine on the local player until the customization is ready. GetReward keeps no record of a
 * payout, so each call pays again and the caller decides how often it runs.
 */
#include "game/pvp/profile/PvPProgressionStage.hpp"

#include "engine/core/Object.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"

namespace {

// Both body models there, a body chosen and the customization loaded.
bool CustomizationReady(const Player* player) {
    return player && player->CustomizationPlayerOf(::SexPlayerType::Male) &&
           player->CustomizationPlayerOf(::SexPlayerType::Female) &&
           player->SexPlayerType != ::SexPlayerType::None && player->isLoadedCustomizationData;
}

// The items are taken by value because the routine can outlive the stage they came from.
engine::Routine GiveItems(engine::Ref<Player> player, std::vector<std::string> items) {
    // An empty player reference also ends the wait; the check after it then leaves without giving
    // anything.
    const auto ready = [player] { return !player || CustomizationReady(player.get()); };
    co_await engine::WaitUntil(ready);
    if (!player) co_return;
    for (const std::string& item : items) player->OnBuyCustomization(item);
}

}  // namespace

void PvPProgressionStage::GetReward() const {
    if (MoneyManager* money = MoneyManager::Instance()) {
        if (RewardPearl != 0) money->AddMoneyPearl(RewardPearl, true);
        if (RewardShellPearl != 0) money->AddMoneyShell(RewardShellPearl, true);
        if (RewardPvPDoubloon != 0) money->AddMoneyPvPDoubloon(RewardPvPDoubloon, true);
    }
    if (RewardCustomizations.empty()) return;
    if (Player* local = Player::Instance()) local->StartRoutine(GiveItems(*local, RewardCustomizations));
}
