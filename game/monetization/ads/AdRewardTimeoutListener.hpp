#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace Torvane::UI::Windows {

// Beside a currency's watch button: swaps the button for the countdown while the currency's ad
// time-out runs.
class AdRewardTimeoutListener : public engine::Behaviour {
public:
    using CurrencyType = Torvane::Island::CurrencyType;

    CurrencyType _currencyType = CurrencyType::Money;
    engine::Ref<engine::SceneObject> showAdsButton;
    engine::Ref<engine::SceneObject> timeoutObj;
    engine::Ref<engine::ui::Text> timeoutText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCountdown(bool countdown) const;
};

}  // namespace Torvane::UI::Windows

using Torvane::UI::Windows::AdRewardTimeoutListener;
