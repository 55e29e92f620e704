#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/world/rewards/Rewards.hpp"

class ShopWindow;

namespace Torvane::UI::Windows {

// The shop's watch button of one currency: shows the rewarded ad and pays the currency's watch-ad
// pack when it was watched to its reward.
class ShowAdsReward : public engine::Behaviour {
public:
    using CurrencyType = Torvane::Island::CurrencyType;

    engine::Ref<ShopWindow> shopWindow;
    CurrencyType currencyType = CurrencyType::Money;
    z_AdPlacementRef adPlacement;

    // A paid ad of the currency.
    static engine::Event<CurrencyType>& RewardAdsShowed();
    // What one ad pays: the watch-ad pack's total, 0 for other currencies.
    static int32_t GetCountAdd(CurrencyType currency);

    void Button_WatchAd();

private:
    void Pay();
};

}  // namespace Torvane::UI::Windows

using Torvane::UI::Windows::ShowAdsReward;
