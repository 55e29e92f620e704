/*
 * Fills one line of the results table from a player's record, skipping any text or object that is
 * not set.
 */
#include "game/pvp/results/PvPMatchResultsTableRow.hpp"

#include "game/pvp/views/PvPPlayerNameplate.hpp"

namespace {

void SetNumber(const engine::Ref<engine::ui::Text>& text, int32_t value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void PvPMatchResultsTableRow::Init(const std::string& user, const MatchPlayerInfo& record, bool /*winner*/,
                                   PvPMode mode, bool isMVP) {
    userId = user;
    if (MVP) MVP->SetActive(isMVP);
    if (ScoreCTFGroup) ScoreCTFGroup->SetActive(mode == PvPMode::CTF);
    if (Nameplate) Nameplate->Init(user);
    SetNumber(ScoreKText, record.Kills);
    SetNumber(ScoreDText, record.Deaths);
    SetNumber(ScoreAText, record.Assistance);
    // The flag counts are written only in capture the flag; in other modes their group is already
    // switched off and the two texts keep their content.
    if (mode != PvPMode::CTF) return;
    SetNumber(ScoreCText, record.CapturedFlags);
    SetNumber(ScoreRText, record.ReturnedFlags);
}
