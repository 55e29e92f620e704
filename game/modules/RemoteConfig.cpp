#include "game/modules/RemoteConfig.hpp"

#include "engine/core/App.hpp"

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

bool RemoteConfig::GetBool(std::string_view name, bool defaultValue) {
    const auto& values = Stored().values;
    const auto it = values.find(name);
    return it != values.end() ? it->second == "1" : defaultValue;
}
