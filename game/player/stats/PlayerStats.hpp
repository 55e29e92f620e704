#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"

// The JSON record of the rates, as the remote variable and the default text carry it.
struct PlayerStatsSaveData {
    float deathSpeed = 0.0f;
    float hungerSpeed = 0.005f;
    float thirstSpeed = 0.0125f;
    float staminaDecreasedSpeed = 0.05f;
    float staminaIncreasedSpeed = 0.025f;
    float CanRunStaminaValue = 0.1f;
};
DRIFTWOOD_FIELDS(PlayerStatsSaveData, deathSpeed, hungerSpeed, thirstSpeed, staminaDecreasedSpeed,
                 staminaIncreasedSpeed, CanRunStaminaValue)

// Drain and stamina rates, per second, shared by every player object.
class PlayerStats : public engine::Object {
public:
    static constexpr const char* RemoteKey = "PlayerStats";

    PlayerStats() : engine::Object("PlayerStats") {}

    float deathSpeed = 0.0f;  // health lost per second while starving
    float hungerSpeed = 0.005f;
    float thirstSpeed = 0.0125f;
    float staminaDecreasedSpeed = 0.05f;
    float staminaIncreasedSpeed = 0.025f;
    float CanRunStaminaValue = 0.1f;
    std::string _defaultData;  // the default JSON of the six rates

    // Takes the six rates from a JSON record; a text that is not one keeps the rates and is logged.
    bool ApplyData(const std::string& text);
    // The remote variable, else the default text.
    void SyncWithRemoteServer();
};
