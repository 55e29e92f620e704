#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/serial/Json.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/monetization/z_BaseAnalyticsTransport.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

#define UI_ACTIONS(X) \
    X(Open, 0)        \
    X(Close, 1)       \
    X(Click, 2)
DRIFTWOOD_ENUM(UiAction, int32_t, UI_ACTIONS)
#undef UI_ACTIONS

// The front of the analytics transports: ad and custom events fan out to every initialised
// transport that takes their kind, in list order; interface events go nowhere. Before Initialize
// reports are only logged. Not re-entrant: the short forms reuse two maps.
class z_Analytics : public Kestrix::Utils::SimpleSingleton<z_Analytics> {
public:
    using Category = z_AnalyticsCategory;
    using AdAction = z_AdAction;
    using AdType = z_AdType;

    bool logInEditor = true;
    std::vector<engine::Ref<z_BaseAnalyticsTransport>> transports;
    engine::Json dictionary1 = engine::Json::object();
    engine::Json dictionary2 = engine::Json::object();

    // Readies every transport, then stops logging reports.
    void Initialize() override;

    // An ad of the ad manager, named by the object of the provider it used last.
    void ReportAd(AdAction action, const z_AdPlacement* placement);
    // An ad shown by a provider of its own; a missing placement is an error and reports nothing.
    void ReportAd(std::string_view providerName, AdAction action, const z_AdPlacement* placement);

    void ReportEvent(const std::string& eventName, const engine::Json& parameters);
    // {parameterName: parameterValue}
    void ReportEvent(const std::string& eventName, const std::string& parameterName,
                     const std::string& parameterValue);
    // {parameterName: {value1: value2}}
    void ReportEvent(const std::string& eventName, const std::string& parameterName,
                     const std::string& value1, const std::string& value2);

    // Accepted and dropped: no transport takes interface events.
    static void ReportUIEvent(std::string_view /*windowName*/, UiAction /*action*/) {}
    static void ReportUIEvent(std::string_view /*windowName*/, std::string_view /*elementName*/,
                              UiAction /*action*/) {}
};
