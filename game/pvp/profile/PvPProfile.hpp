#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/RecordFields.hpp"

// A player's lifetime PvP record on this device, stored as JSON under "Saves/pvp_profile".
struct PvPProfile {
    int32_t Kills = 0;
    int32_t Deaths = 0;
    int32_t Flags = 0;
    float DamageDone = 0.0f;
    float DamageTaken = 0.0f;
    int32_t DMWins = 0;
    int32_t TDMWins = 0;
    int32_t CTFWins = 0;
    int32_t FreeModeWins = 0;
    int32_t MVP = 0;
    int32_t ProgressionPathLastXP = 0;  // the highest experience reached
    int32_t ProgressionPathCurrentXP = 0;

    // "K/D:1/2 F:0 DMG:...", for logs.
    std::string ToString() const;
};

DRIFTWOOD_FIELDS(PvPProfile, Kills, Deaths, Flags, DamageDone, DamageTaken, DMWins, TDMWins, CTFWins,
                 FreeModeWins, MVP, ProgressionPathLastXP, ProgressionPathCurrentXP)
