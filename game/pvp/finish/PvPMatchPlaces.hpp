#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"

// A match's records by user id, in the order the match added them.
using MatchRecords = std::vector<std::pair<std::string, MatchPlayerInfo>>;

// Most kills first, then the earlier last kill; equal records keep their order.
MatchRecords OrderByKills(MatchRecords records);
// Highest MVP score of the mode first; equal scores keep their order.
MatchRecords OrderByMVPScore(MatchRecords records, PvPMode mode);
// The user with the highest MVP score, the first of equals; empty without records.
std::string FindMVP(const MatchRecords& records, PvPMode mode);
// The best players of a finished match: in team modes the winning team (the local one on a draw,
// winner -1) by MVP score, else at most three by kills.
MatchRecords GloryPlaces(const MatchRecords& records, int32_t winnerTeamId, PvPMode mode,
                         int32_t localTeamId);
// The score a place shows: delivered flags in capture the flag, kills otherwise.
int32_t PlaceScore(const MatchPlayerInfo& record, PvPMode mode);
