#pragma once

#include <string>
#include <string_view>

#include "game/monetization/z_BaseAnalyticsTransport.hpp"

// The transport to the app's analytics service, which its own component starts. Failures of the
// service are caught and logged here.
class z_ServiceAnalyticsTransport : public z_BaseAnalyticsTransport {
public:
    void Initialize() override { SetInitialized(true); }
    // "Ads" with {providerName: {placement: action}}.
    void ReportAd(z_AdAction action, const z_AdPlacement& placement, std::string_view providerName) override;
    void ReportCustomEvent(const std::string& eventName, const std::string& parameterName,
                           const std::string& parameterValue) override;
    void ReportCustomEvent(const std::string& eventName, const engine::Json& parameters) override;
};
