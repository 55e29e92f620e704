#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace Torvane::UI::Windows {

// Rewarded ads left per currency and the time-outs running, in seconds left.
struct AdsLimitData {
    int32_t canShowRewarded_Pearls = 5;
    int32_t canShowRewarded_ShellPearls = 5;
    float timeoutPearls = 0.0f;
    float timeoutShellPearls = 0.0f;
};
DRIFTWOOD_FIELDS(AdsLimitData, canShowRewarded_Pearls, canShowRewarded_ShellPearls, timeoutPearls,
                 timeoutShellPearls)

// Counts the paid rewarded ads of pearls and of shell pearls: after five of a currency it runs a
// six-hour time-out of play, after which the five are back. Kept in the device folder.
class z_AdsLimiter : public Torvane::z_SavableSingleton<z_AdsLimiter, AdsLimitData> {
public:
    using CurrencyType = Torvane::Island::CurrencyType;

    static constexpr int32_t MAX_COUNT_PEARLS_REWARDED_ADS = 5;
    static constexpr int32_t MAX_COUNT_SHELL_PEARLS_REWARDED_ADS = 5;
    static constexpr float TIMEOUT_PEARLS_REWARDED_ADS = 21600.0f;
    static constexpr float TIMEOUT_SHELL_PEARLS_REWARDED_ADS = 21600.0f;

    static engine::Event<CurrencyType>& TimeoutStarted();
    static engine::Event<CurrencyType>& TimeoutCompleted();
    static engine::Event<CurrencyType, float>& TimeoutRewardAdsChanged();

    float GetTimer(CurrencyType currency);

    z_FileSystemType fileSystemType() const override { return z_FileSystemType::Device; }
    std::optional<std::string> filenameOld() const override { return "Saves/adsLimit"; }

protected:
    engine::Task<> InitInternal() override;
    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRewardAdsShowed(CurrencyType currency);
};

}  // namespace Torvane::UI::Windows

using Torvane::UI::Windows::z_AdsLimiter;
