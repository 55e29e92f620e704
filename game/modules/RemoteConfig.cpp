#include "game/modules/RemoteConfig.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

struct RemoteVariables {
    std::map<std::string, std::string, std::less<>> values;
};

RemoteVariables& Stored() {
    return engine::AppStatic<RemoteVariables>::Get();
}

}  // namespace

engine::Task<> RemoteConfig::Init() {
    if (!Stored().values.empty()) co_return;
    engine::LogInfo("Remote variables: not available, no backend is configured");
}

void RemoteConfig::SetVariables(std::map<std::string, std::string, std::less<>> variables) {
    Stored().values = std::move(variables);
}

std::string RemoteConfig::GetString(std::string_view name, std::string_view defaultValue) {
    const auto& values = Stored().values;
    const auto it = values.find(name);
    return it != values.end() ? it->second : std::string(defaultValue);
}

float RemoteConfig::GetFloat(std::string_view name, float defaultValue) {
    const auto& values = Stored().values;
    const auto it = values.find(name);
    if (it == values.end()) return defaultValue;
    const std::string& text = it->second;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        engine::LogWarning("The remote variable " + std::string(name) +
                           " is not a number; its default is used");
        return defaultValue;
    }
    return value;
}

bool RemoteConfig::GetBool(std::string_view name, bool defaultValue) {
    const auto& values = Stored().values;
    const auto it = values.find(name);
    return it != values.end() ? it->second == "1" : defaultValue;
}

int RemoteConfig::GetInt(std::string_view name, int defaultValue) {
    const auto& values = Stored().values;
    const auto it = values.find(name);
    if (it == values.end()) return defaultValue;
    const std::string& text = it->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::LogWarning("The remote variable " + std::string(name) +
                           " is not a whole number; its default is used");
        return defaultValue;
    }
    return value;
}
