/*
 * Moves the tuning values between the live fields and serialized text by way of a plain save
 * struct, which is written to `defaultData` or filled from the remote variable.
 */
#include "game/world/shark/SharkConfig.hpp"

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/RemoteConfig.hpp"

namespace Torvane::AI {

SharkConfig::SharkConfigSaveData SharkConfig::GetSaveData() const {
    // The braces fill by position, so this order must match the field order of
    // SharkConfigSaveData.
    return {zombieMultiplayer, aggressive, normal, rarelyAggressive};
}

void SharkConfig::GenerateDefaultString() {
    defaultData = engine::SerializeRecord(GetSaveData());
    engine::LogInfo(defaultData);
}

void SharkConfig::SyncWithRemoteServer() {
    // Parsing into a local keeps a failed read from leaving the live fields half changed.
    SharkConfigSaveData data;
    std::string error;
    if (!engine::DeserializeRecord(RemoteConfig::GetString(RemoteConfigName, defaultData), data, &error)) {
        engine::LogError("SharkConfig: the remote variable is not a valid record, the current values stay");
        return;
    }
    zombieMultiplayer = data.zombieMultiplayer;
    aggressive = CustomTimerRandomRange{data.aggressive.min, data.aggressive.max};
    normal = CustomTimerRandomRange{data.normal.min, data.normal.max};
    rarelyAggressive = CustomTimerRandomRange{data.rarelyAggressive.min, data.rarelyAggressive.max};
}

}  // namespace Torvane::AI
