/*
 * Passes ad events and custom events on to a list of transports and, while logInEditor is set,
 * writes them to the log too. A transport gets an event only if it exists, is initialized and has
 * that kind of event switched on. The shorter overloads fill in what the caller left out, the
 * provider's name or the parameter object, and end in the full ones.
 */
#include "game/monetization/z_Analytics.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/z_AdManager.hpp"

namespace {

// A map as "{", one `"key": value,` line per entry and "}"; texts as they are, numbers as digits.
std::string DebugText(const engine::Json& value) {
    // Nested maps recurse, and each entry ends in a comma, the last one too: the text is for
    // reading in the log, not for parsing as JSON.
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_object()) return engine::WriteJson(value);
    std::string text = "{\n";
    for (const auto& [key, element] : value.items()) text += "\"" + key + "\": " + DebugText(element) + ",\n";
    return text + "}";
}

}  // namespace

void z_Analytics::Initialize() {
    for (const engine::Ref<z_BaseAnalyticsTransport>& transport : transports)
        if (transport) transport->Initialize();
    // Logging therefore works only for events reported before this call, unless the flag is set
    // again.
    logInEditor = false;
}

void z_Analytics::ReportAd(AdAction action, const z_AdPlacement* placement) {
    const z_AdManager* ads = z_AdManager::Instance();
    // The provider is the one the ad manager last chose, not one tied to this placement; with no
    // manager or provider the name is empty.
    const z_BaseAdProvider* provider = ads ? ads->lastUsedProvider.get() : nullptr;
    ReportAd(provider ? provider->gameObject().name() : std::string(), action, placement);
}

void z_Analytics::ReportAd(std::string_view providerName, AdAction action, const z_AdPlacement* placement) {
    // Checked before the loop because the transports take the placement by reference.
    if (!placement) {
        engine::LogError("ReportAd: placement is null", this);
        return;
    }
    // Iterates over a copy, so a transport that changes the list while handling the event can't
    // invalidate the loop.
    const std::vector<engine::Ref<z_BaseAnalyticsTransport>> list = transports;
    for (const engine::Ref<z_BaseAnalyticsTransport>& transport : list)
        if (transport && transport->initialized() && transport->sendAdEvents)
            transport->ReportAd(action, *placement, providerName);
    if (logInEditor)
        engine::LogInfo("ReportAd: " + engine::EnumName(action) + " " + placement->name + " " +
                        std::string(providerName));
}

void z_Analytics::ReportEvent(const std::string& eventName, const engine::Json& parameters) {
    const std::vector<engine::Ref<z_BaseAnalyticsTransport>> list = transports;
    for (const engine::Ref<z_BaseAnalyticsTransport>& transport : list)
        if (transport && transport->initialized() && transport->sendCustomEvents)
            transport->ReportCustomEvent(eventName, parameters);
    if (logInEditor) engine::LogInfo("ReportEvent: " + eventName + " " + DebugText(parameters));
}

void z_Analytics::ReportEvent(const std::string& eventName, const std::string& parameterName,
                              const std::string& parameterValue) {
    // Replaced by a new object on each call, so the parameter of an earlier event doesn't leak
    // into this one.
    dictionary1 = engine::Json::object();
    dictionary1[parameterName] = parameterValue;
    ReportEvent(eventName, dictionary1);
}

void z_Analytics::ReportEvent(const std::string& eventName, const std::string& parameterName,
                              const std::string& value1, const std::string& value2) {
    dictionary1 = engine::Json::object();
    dictionary2 = engine::Json::object();
    // Builds one level of nesting: parameter "level" with values "3" and "won" is sent as
    // {"level": {"3": "won"}}.
    dictionary2[value1] = value2;
    dictionary1[parameterName] = dictionary2;
    ReportEvent(eventName, dictionary1);
}
