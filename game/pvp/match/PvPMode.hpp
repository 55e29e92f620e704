#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The kinds of match; the value travels as room property, event data and instantiation data.
// The lobby's headers know it by its first name.
#define PVP_MODES(X) X(DM, 0) X(TDM, 1) X(CTF, 2) X(FreeMode, 3)
DRIFTWOOD_ENUM(PvPModeType, int32_t, PVP_MODES)
#undef PVP_MODES
using PvPMode = PvPModeType;

// How a match ended for one player.
#define PVP_FINISH_MATCH_STATUSES(X) X(Victory, 0) X(Defeat, 1) X(Draw, 2)
DRIFTWOOD_ENUM(PvPFinishMatchStatus, int32_t, PVP_FINISH_MATCH_STATUSES)
#undef PVP_FINISH_MATCH_STATUSES

// Team deathmatch and capture the flag play in two teams; the other modes every player for himself.
constexpr bool IsTeamMode(PvPMode mode) {
    return mode == PvPMode::TDM || mode == PvPMode::CTF;
}
