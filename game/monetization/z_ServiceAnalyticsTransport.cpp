/*
 * Passes analytics reports to the engine's analytics service as JSON objects. Ad reports and
 * single-parameter events are wrapped and sent through the one overload that calls the service, so
 * its error handling covers them all.
 */
#include "game/monetization/z_ServiceAnalyticsTransport.hpp"

#include <exception>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"

void z_ServiceAnalyticsTransport::ReportAd(z_AdAction action, const z_AdPlacement& placement,
                                           std::string_view providerName) {
    // The action travels as its enum name: Showed at a placement named "shop" gives {"shop":
    // "Showed"}, which the next line nests under the provider.
    const engine::Json inner{{placement.name, engine::EnumName(action)}};
    ReportCustomEvent("Ads", engine::Json{{std::string(providerName), inner}});
}

void z_ServiceAnalyticsTransport::ReportCustomEvent(const std::string& eventName,
                                                    const std::string& parameterName,
                                                    const std::string& parameterValue) {
    ReportCustomEvent(eventName, engine::Json{{parameterName, parameterValue}});
}

void z_ServiceAnalyticsTransport::ReportCustomEvent(const std::string& eventName,
                                                    const engine::Json& parameters) {
    // A standard exception from the service ends here, so it cannot interrupt the gameplay code
    // that made the report.
    try {
        engine::services::AnalyticsService::Get().ReportEvent(eventName, parameters);
    } catch (const std::exception& failure) {
        engine::LogException(failure, this);
    }
}
