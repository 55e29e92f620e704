#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/finish/PvPMatchPlaces.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPFinishMatchPreviewPlayers;
class PvPPlayerNameplate;

// The best players of the match: their names, scores and the MVP marker, and their characters on
// a stage of their own.
class PvPFinishMatchMomentOfGlory : public WindowPopup {
public:
    std::string PreviewPlayersTemplate;  // of a PvPFinishMatchPreviewPlayers
    std::vector<engine::Ref<PvPPlayerNameplate>> Nameplates;
    std::vector<engine::Ref<engine::SceneObject>> MVPs;
    std::vector<engine::Ref<engine::ui::Text>> ScoreTexts;
    engine::Ref<PvPFinishMatchPreviewPlayers> PreviewPlayers;
    // The users on the places, best first.
    std::vector<std::string> places;

    // Fills the places and makes the stage; the window opens later.
    void Init(const MatchRecords& scores, int32_t winnerTeamId, const std::string& mvpPlayerUserId,
              PvPMode mode, int32_t localPlayerTeamId);

private:
    void MakeStage();
};
