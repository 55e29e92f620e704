/*
 * Fills the live rates from a JSON record. The text is parsed into a separate record first, and
 * nothing is copied until all of it has been accepted, so a bad text can't leave old and new rates
 * mixed.
 */
#include "game/player/stats/PlayerStats.hpp"

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/RemoteConfig.hpp"

bool PlayerStats::ApplyData(const std::string& text) {
    PlayerStatsSaveData data;
    std::string error;
    // A successful parse that still reports a problem is refused too.
    if (!engine::DeserializeRecord(text, data, &error) || !error.empty()) {
        engine::LogError("PlayerStats: the rates are not a valid record, the current ones stay" +
                         (error.empty() ? std::string() : ": " + error));
        return false;
    }
    deathSpeed = data.deathSpeed;
    hungerSpeed = data.hungerSpeed;
    thirstSpeed = data.thirstSpeed;
    staminaDecreasedSpeed = data.staminaDecreasedSpeed;
    staminaIncreasedSpeed = data.staminaIncreasedSpeed;
    CanRunStaminaValue = data.CanRunStaminaValue;
    return true;
}

void PlayerStats::SyncWithRemoteServer() {
    ApplyData(RemoteConfig::GetString(RemoteKey, _defaultData));
}
