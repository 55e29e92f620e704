/*
 * Runs the yearly event from one saved record. Loading settles whether the event is on, and the
 * gift and blueprint methods then read that switch, change the record and save it.
 */
#include "game/guided/z_HalloweenManager.hpp"

#include "game/core/settings/LocalDateTime.hpp"
#include "game/guided/SeasonalDrafts.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"

namespace Torvane {
namespace {

int32_t CurrentLocalYear() {
    return LocalDateTime::Now().LocalYear();
}

}  // namespace

void z_HalloweenManager::OnAfterLoad() {
    if (UI::Utils::z_CheatMode::IsActive()) return;
    model().active = RemoteConfig::GetBool("halloweenEnable", false);
}

bool z_HalloweenManager::CanShowGiftWindow() {
    const HalloweenModel& record = model();
    if (!record.active) return false;
    // Compares years only: a gift taken in 2023 stays hidden for the rest of 2023 and is offered
    // again in 2024 if the event is on.
    return record.lastYearEvent == 0 || record.lastYearEvent != CurrentLocalYear();
}

void z_HalloweenManager::OnTakeHalloweenGift() {
    if (Player* local = Player::Instance())
        for (const std::string& id : halloweenFreeCustomizationIds) local->OnBuyCustomization(id);
    HalloweenModel& record = model();
    record.lastYearEvent = CurrentLocalYear();
    record.canUserGetGift = false;
    Save();
}

void z_HalloweenManager::OnNewDraftItemHalloweenAdded(ItemType draft) {
    HalloweenModel& record = model();
    if (!record.active) return;
    seasonal_drafts::RecordOnce(record.learnedDrafts, draft);
    Save();
}

// Does not ask whether the event is on, so blueprints learned during it remain available
// afterwards.
void z_HalloweenManager::CollectUnknownDrafts(std::vector<ItemType>& drafts) {
    seasonal_drafts::AppendUnknown(model().learnedDrafts, drafts);
}

}  // namespace Torvane
