#include "game/guided/z_HalloweenManager.hpp"

#include "game/core/settings/LocalDateTime.hpp"

namespace Torvane {
namespace {

int32_t CurrentLocalYear() {
    return LocalDateTime::Now().LocalYear();
}

}  // namespace

bool z_HalloweenManager::CanShowGiftWindow() {
    const HalloweenModel& record = model();
    if (!record.active) return false;
    return record.lastYearEvent == 0 || record.lastYearEvent != CurrentLocalYear();
}

void z_HalloweenManager::OnTakeHalloweenGift() {
    HalloweenModel& record = model();
    record.lastYearEvent = CurrentLocalYear();
    record.canUserGetGift = false;
    Save();
}

}  // namespace Torvane
