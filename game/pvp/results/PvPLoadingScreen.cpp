/*
 * Fills the screen on opening with one nameplate per room player, in the container that the mode
 * and the team choose. The containers are cleared before the match and the room are checked, so
 * without either of them no rows of an earlier opening remain.
 */
#include "game/pvp/results/PvPLoadingScreen.hpp"

#include "engine/net/RoomService.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"

void PvPLoadingScreen::OnOpen() {
    WindowPopup::OnOpen();
    const PvPGameMode* match = PvPGameMode::Instance();
    if (ModeText && match) ModeText->SetText(PvPGameMode::GetModeText(match->PvPMode));
    for (const auto& container : {LeftPlayersContainer, RightPlayersContainer, CenterPlayersContainer})
        if (container) ClearChildren(*container);
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!match || !room) return;
    const bool teams = IsTeamMode(match->PvPMode);
    for (const auto& [actor, player] : room->players()) {
        // Free-for-all counts as left, so its players use the left template in the center
        // container. In team modes a team other than 1 goes right.
        const bool left = !teams || match->GetTeamId(player) == 1;
        const engine::Ref<engine::Transform>& container =
            !teams ? CenterPlayersContainer : (left ? LeftPlayersContainer : RightPlayersContainer);
        if (!container) continue;
        if (PvPPlayerNameplate* plate = InstantiateRow<PvPPlayerNameplate>(
                left ? LeftNameplateTemplate : RightNameplateTemplate, *container))
            plate->Init(player.userId);
    }
}
