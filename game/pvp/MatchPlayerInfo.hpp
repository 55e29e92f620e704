#pragma once

#include <cstdint>

// One player's record of a PvP match; a new record is all zeros but the team its creator sets.
struct MatchPlayerInfo {
    int32_t TeamId = 0;
    int32_t Kills = 0;
    int32_t Deaths = 0;
    float DamageDone = 0.0f;
    float DamageTaken = 0.0f;
    int32_t CapturedFlags = 0;
    int32_t ReturnedFlags = 0;
    int32_t Assistance = 0;
    float LastKillTime = 0.0f;
};
