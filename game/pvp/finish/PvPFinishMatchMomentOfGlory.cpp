/*
 * Shows the best players of a finished match in two passes. Init clears the old marks, then writes
 * names, scores and the MVP marker place by place and records the users in places; MakeStage,
 * called last, looks those users up among the players present and hands them to a new stage.
 */
#include "game/pvp/finish/PvPFinishMatchMomentOfGlory.hpp"

#include <algorithm>

#include "engine/net/NetworkView.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/previews/PvPFinishMatchPreviewPlayers.hpp"
#include "game/pvp/previews/StageModels.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"

void PvPFinishMatchMomentOfGlory::Init(const MatchRecords& scores, int32_t winnerTeamId,
                                       const std::string& mvpPlayerUserId, PvPMode mode,
                                       int32_t localPlayerTeamId) {
    for (const auto& marker : MVPs)
        if (marker) marker->SetActive(false);
    const MatchRecords placed = GloryPlaces(scores, winnerTeamId, mode, localPlayerTeamId);
    const std::string format =
        engine::Localization::Current().GetText(mode == PvPMode::CTF ? "PvP/UI/FLAGS" : "PvP/UI/KILLS");
    for (const auto& text : ScoreTexts)
        if (text) text->SetText("");
    for (const auto& plate : Nameplates)
        if (plate) plate->Clear();
    places.clear();
    // The nameplates set the limit: with three of them and five records, three places are filled
    // and kept. The markers and score texts may be fewer, so each is checked for itself.
    for (size_t i = 0; i < placed.size() && i < Nameplates.size(); ++i) {
        const auto& [userId, record] = placed[i];
        places.push_back(userId);
        if (Nameplates[i]) Nameplates[i]->Init(userId);
        if (userId == mvpPlayerUserId && i < MVPs.size() && MVPs[i]) MVPs[i]->SetActive(true);
        if (i < ScoreTexts.size() && ScoreTexts[i])
            ScoreTexts[i]->SetText(engine::FormatText(format, std::to_string(PlaceScore(record, mode))));
    }
    MakeStage();
}

void PvPFinishMatchMomentOfGlory::MakeStage() {
    std::vector<std::pair<size_t, Player*>> ranked;
    for (Player* player : TorvanePlayerManager::Players()) {
        const auto* view = player ? player->GetComponent<engine::NetworkView>() : nullptr;
        const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
        // A player whose object has no owner cannot be matched to a place.
        if (!owner) continue;
        const auto place = std::find(places.begin(), places.end(), owner->userId);
        if (place != places.end()) ranked.emplace_back(static_cast<size_t>(place - places.begin()), player);
    }
    // The players come in an order of their own, so they are sorted by place. With places A, B and
    // C and no player found for B, the stage gets A and C, with no gap.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Player*> shown;
    for (const auto& [place, player] : ranked) shown.push_back(player);

    const stage_models::Placement placed = stage_models::StagePlacement();
    PvPFinishMatchPreviewPlayers* stage =
        PvPFinishMatchPreviewPlayers::Create(PreviewPlayersTemplate, placed.position, placed.look);
    PreviewPlayers = stage ? engine::Ref<PvPFinishMatchPreviewPlayers>(*stage)
                           : engine::Ref<PvPFinishMatchPreviewPlayers>();
    if (stage) stage->Init(std::move(shown));
}
