#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"

class PvPPlayerNameplate;

// One player's line of the results: name, kills, deaths, assists and in capture the flag the
// delivered and returned flags.
class PvPMatchResultsTableRow : public engine::Behaviour {
public:
    engine::Ref<PvPPlayerNameplate> Nameplate;
    engine::Ref<engine::ui::Text> ScoreKText;
    engine::Ref<engine::ui::Text> ScoreDText;
    engine::Ref<engine::ui::Text> ScoreAText;
    engine::Ref<engine::ui::Text> ScoreCText;
    engine::Ref<engine::ui::Text> ScoreRText;
    engine::Ref<engine::SceneObject> ScoreCTFGroup;
    engine::Ref<engine::SceneObject> MVP;
    std::string userId;

    // The winner flag is not shown.
    void Init(const std::string& user, const MatchPlayerInfo& record, bool winner, PvPMode mode, bool isMVP);
};
