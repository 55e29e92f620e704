#pragma once

#include <cstdint>

#include "game/pvp/match/MatchPlayerInfo.hpp"

namespace pvp_testing {

// A player's record of a match: the team, the kills, when the last kill was and the deaths.
inline MatchPlayerInfo Record(int32_t team, int32_t kills, float lastKill, int32_t deaths = 0) {
    MatchPlayerInfo record;
    record.TeamId = team;
    record.Kills = kills;
    record.LastKillTime = lastKill;
    record.Deaths = deaths;
    return record;
}

}  // namespace pvp_testing
