#include "game/monetization/MoneyManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

namespace {

struct MoneyEvents {
    engine::Event<int32_t> pearlChanged;
};

}  // namespace

engine::Event<int32_t>& MoneyManager::PearlChanged() {
    return engine::AppStatic<MoneyEvents>::Get().pearlChanged;
}

void MoneyManager::AddMoneyPearl(int32_t count, bool invokeListener) {
    SetPearls(GetMoneyPearl() + count, invokeListener);
}

void MoneyManager::ClaimMoneyPearl(int32_t count, bool invokeListener) {
    SetPearls(std::max(0, GetMoneyPearl() - count), invokeListener);
}

void MoneyManager::SetPearls(int32_t pearls, bool invokeListener) {
    model().BoughtGame.Money = pearls;
    Save();
    if (invokeListener) PearlChanged().Raise(pearls);
}
