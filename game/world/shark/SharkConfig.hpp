#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"

namespace Torvane::AI {

// A tuning record of the raft-attack waits with its remote-variable form. The shark's own waits are
// fixed values of the same shape; nothing in the game reads this record.
class SharkConfig : public engine::Object {
public:
    static constexpr const char* RemoteConfigName = "SharkConfig";

    struct CustomTimerRandomRange {
        float min = 0.0f;
        float max = 0.0f;
    };

    struct SharkConfigSaveData {
        float zombieMultiplayer = 0.0f;
        CustomTimerRandomRange aggressive;
        CustomTimerRandomRange normal;
        CustomTimerRandomRange rarelyAggressive;
    };

    float zombieMultiplayer = 0.75f;
    CustomTimerRandomRange aggressive;
    CustomTimerRandomRange normal;
    CustomTimerRandomRange rarelyAggressive;
    std::string defaultData;

    SharkConfigSaveData GetSaveData() const;
    // Stores the record's JSON in `defaultData` and logs it.
    void GenerateDefaultString();
    // Takes the remote variable (`defaultData` when absent); a text that is no record changes nothing.
    void SyncWithRemoteServer();
};

DRIFTWOOD_FIELDS(SharkConfig::CustomTimerRandomRange, min, max)
DRIFTWOOD_FIELDS(SharkConfig::SharkConfigSaveData, zombieMultiplayer, aggressive, normal, rarelyAggressive)

}  // namespace Torvane::AI
