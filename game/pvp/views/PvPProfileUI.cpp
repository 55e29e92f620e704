/*
 * Fills a profile panel from one player's room properties and the local profile's progression
 * path. Init remembers the player and writes the medals, then the path. The nameplate is not part
 * of Init: Update passes it the remembered player's id once that player's actor number changes
 * while in a room.
 */
#include "game/pvp/views/PvPProfileUI.hpp"

#include <string>

#include "engine/net/RoomService.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"

namespace {

// An unassigned text is skipped, so a panel may leave out any of these numbers.
void Show(const engine::Ref<engine::ui::Text>& text, int32_t value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void PvPProfileUI::OnEnable() {
    if (InitForLocalPlayer) Init(engine::RoomService::Get().localPlayer());
}

void PvPProfileUI::Init(const engine::RoomPlayer& player) {
    initPlayer_ = player;
    const PvPMedals medals = PvPProfileController::GetMedals(player);
    Show(KillsText, medals.Kills);
    Show(DMText, medals.DMWins);
    Show(TDMText, medals.TDMWins);
    Show(CTFText, medals.CTFWins);
    Show(FreeModeText, medals.FreeModeWins);
    Show(MVPText, medals.MVP);
    PvPProfileController* controller = PvPProfileController::Instance();
    // The medals are already written here; without a controller the path widgets keep what they
    // showed before.
    if (!controller) return;
    const PvPProfile& profile = controller->GetProfile();
    const int32_t experience = PvPProfileController::GetLevelAndXP(player).second;
    Show(PathCurrentXPText, experience);
    const int32_t level = controller->GetProgressionPathCurrentLevel(profile, experience);
    Show(PathCurrentLevelText, level);
    Show(PathNextLevelText, controller->GetProgressionPathNextLevel(profile, experience));
    Show(PathNextXPText, controller->GetProgressionPathNextStageXP(profile, experience));
    if (PathLevelPercentSlider)
        PathLevelPercentSlider->SetValue(
            controller->GetProgressionPathPercent(profile, static_cast<float>(experience)));
    // At the top level, or past it, the XP display gives way to the maximum-level text, so exactly
    // one of the two is active.
    const bool top = level >= controller->GetMaxLevel();
    if (PathLevelXP) PathLevelXP->SetActive(!top);
    if (MaxLevelText) MaxLevelText->SetActive(top);
}

void PvPProfileUI::UpdateNameplate() {
    if (Nameplate) Nameplate->Init(initPlayer_.userId);
}

void PvPProfileUI::Update() {
    // The last actor number starts at 0, so the first player with another number triggers a
    // refresh.
    if (!engine::RoomService::Get().InRoom() || initPlayer_.actorNumber == lastLocalPlayer_) return;
    lastLocalPlayer_ = initPlayer_.actorNumber;
    UpdateNameplate();
}
