/*
 * Defines the numbered enums that analytics reports use and the interface a concrete transport
 * implements. Public switches state which kinds of report a transport takes, and a protected
 * setter lets the subclass record that it is ready. The base class only holds these flags; it does
 * not test them before a report.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/serial/Json.hpp"

// The entry names reach the backend: z_GameplayAnalytics sends the enum name of a category as the
// event name, so renaming an entry renames its event.
#define ANALYTICS_CATEGORIES(X) \
    X(Purchase, 0)              \
    X(Unlocked, 1)              \
    X(Ad, 2)                    \
    X(Progression, 3)           \
    X(WatchAdsOffer, 4)         \
    X(Multiplayer, 5)           \
    X(RateUs, 6)                \
    X(SpeedUp, 7)
DRIFTWOOD_ENUM(z_AnalyticsCategory, int32_t, ANALYTICS_CATEGORIES)
#undef ANALYTICS_CATEGORIES

#define AD_ACTIONS(X)                \
    X(Undefined, 0)                  \
    X(Clicked, 1)                    \
    X(Started, 2)                    \
    X(Showed, 3)                     \
    X(PlayerRewarded, 4)             \
    X(FailedShow, 5)                 \
    X(FailedShowNotLoaded, 6)        \
    X(FailedShowPremiumPlayer, 7)    \
    X(FailedShowNull, 8)             \
    X(FailedShowPlacementTimeout, 9) \
    X(FailedShowAdTypeTimeout, 10)   \
    X(FailedShowDisabled, 11)        \
    X(FailedShowNotInitialized, 12)  \
    X(FailedShowOffline, 13)         \
    X(FailedShowClosed, 14)          \
    X(RewardReceived, 15)            \
    X(Request, 16)                   \
    X(Loaded, 17)
DRIFTWOOD_ENUM(z_AdAction, int32_t, AD_ACTIONS)
#undef AD_ACTIONS

#define AD_TYPES(X)     \
    X(None, 0)          \
    X(Video, 1)         \
    X(RewardedVideo, 2) \
    X(Playable, 3)      \
    X(Interstitial, 4)  \
    X(OfferWall, 5)     \
    X(Banner, 6)        \
    X(Return, 7)
DRIFTWOOD_ENUM(z_AdType, int32_t, AD_TYPES)
#undef AD_TYPES

struct z_AdPlacement;

// One road out of the analytics front to one analytics backend.
class z_BaseAnalyticsTransport : public engine::Behaviour {
public:
    bool sendAdEvents = true;
    bool sendCustomEvents = true;

    // False until the subclass calls SetInitialized(true), so a transport that has not finished
    // starting can be passed over.
    bool initialized() const { return initialized_; }

    virtual void Initialize() = 0;
    // By default this follows the component, so a disabled one answers false. An override replaces
    // that test unless it calls the base.
    virtual bool CanUseOnCurrentPlatform() const { return isActiveAndEnabled(); }
    // The placement is a reference, so a caller holding a pointer must rule out null first. The
    // name is only a view: copy it to keep it after the call.
    virtual void ReportAd(z_AdAction action, const z_AdPlacement& placement,
                          std::string_view providerName) = 0;
    virtual void ReportCustomEvent(const std::string& eventName, const std::string& parameterName,
                                   const std::string& parameterValue) = 0;
    virtual void ReportCustomEvent(const std::string& eventName, const engine::Json& parameters) = 0;

protected:
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    bool initialized_ = false;
};
