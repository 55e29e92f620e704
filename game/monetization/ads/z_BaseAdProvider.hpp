#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/monetization/z_BaseAnalyticsTransport.hpp"

// One ad network behind the common calls, on its own child object of the ad manager; the object's
// name names the provider in remote variables and analytics. Lower priorities are asked first.
class z_BaseAdProvider : public engine::Behaviour {
public:
    int32_t priority = 0;

    engine::Event<> onInitialized;
    engine::Event<> onInitializedFailed;
    engine::Event<> onShown;
    engine::Event<> onShowFailed;
    engine::Event<> onUserRewarded;
    engine::Event<> onClosed;

    void OnInitialized() const { onInitialized.Raise(); }
    void OnInitializedFailed() const { onInitializedFailed.Raise(); }
    void OnShown() const { onShown.Raise(); }
    void OnShowFailed() const { onShowFailed.Raise(); }
    void OnUserRewarded() const { onUserRewarded.Raise(); }
    void OnClosed() const { onClosed.Raise(); }

    // Starts the network; raises onInitialized or onInitializedFailed.
    virtual void Initialize() = 0;
    virtual bool IsAdLoaded(z_AdType type) const = 0;
    // Completes when the provider takes the ad as over; the outcome goes out as notifications only.
    virtual engine::Task<> ShowAsync(z_AdType type) = 0;

protected:
    void Awake() override { priority = transform().GetSiblingIndex(); }
};

// The error of a show asked for an ad type the provider cannot show.
[[noreturn]] void ThrowUnsupportedAdType(z_AdType type);

// The guard wait of a network provider's show: polls `isAdRunning` every 0.1 s (game time, or real
// time when `realtime`), taking 0.1 s off `timer` each poll, until the flag clears or the timer,
// a real time, has passed.
engine::Task<> WaitWhileAdRunning(engine::Ref<z_BaseAdProvider> provider, const bool& isAdRunning,
                                  float& timer, bool realtime);
