#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/pvp/finish/PvPMatchPlaces.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"

// Plays the end of a match on each client: the music, the banner, the moment of glory with the
// best players' characters, then the results table, which leads back to a party.
class PvPFinishMatchHandler : public engine::Behaviour {
public:
    static constexpr float kBannerSeconds = 3.0f;
    static constexpr float kGlorySeconds = 5.0f;
    static constexpr float kTableSeconds = 15.0f;
    static constexpr int32_t kExitCountdown = 20;

    int32_t winnerTeamId = -1;
    PvPMode mode = PvPMode::DM;
    PvPFinishMatchStatus status = PvPFinishMatchStatus::Draw;
    MatchPlayerInfo ownRecord;
    MatchRecords scores;
    int32_t localTeamId = -1;
    std::string mvpUserId;

    // Copies the result and starts the finish sequence.
    void Init(int32_t winner, PvPMode matchMode, PvPFinishMatchStatus finishStatus,
              const MatchPlayerInfo& own, MatchRecords records, int32_t localTeam);

private:
    engine::Routine FinishSequence();
};
