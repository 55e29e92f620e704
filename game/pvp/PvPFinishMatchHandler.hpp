#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"

// Takes over when a match ends: it holds the result for the finish screens, which come with the
// finish sequence.
class PvPFinishMatchHandler : public engine::Behaviour {
public:
    int32_t winnerTeamId = -1;
    PvPMode mode = PvPMode::DM;
    PvPFinishMatchStatus status = PvPFinishMatchStatus::Draw;
    MatchPlayerInfo ownRecord;
    std::vector<std::pair<std::string, MatchPlayerInfo>> scores;
    int32_t localTeamId = -1;

    void Init(int32_t winner, PvPMode matchMode, PvPFinishMatchStatus finishStatus,
              const MatchPlayerInfo& own, std::vector<std::pair<std::string, MatchPlayerInfo>> records,
              int32_t localTeam) {
        winnerTeamId = winner;
        mode = matchMode;
        status = finishStatus;
        ownRecord = own;
        scores = std::move(records);
        localTeamId = localTeam;
    }
};
