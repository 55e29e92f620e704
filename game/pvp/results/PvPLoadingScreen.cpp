#include "game/pvp/results/PvPLoadingScreen.hpp"

#include "engine/net/RoomService.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/results/ContainerRows.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"

void PvPLoadingScreen::OnOpen() {
    WindowPopup::OnOpen();
    const PvPGameMode* match = PvPGameMode::Instance();
    if (ModeText && match) ModeText->SetText(PvPGameMode::GetModeText(match->PvPMode));
    for (const auto& container : {LeftPlayersContainer, RightPlayersContainer, CenterPlayersContainer})
        if (container) pvp_rows::Empty(*container);
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!match || !room) return;
    const bool teams = IsTeamMode(match->PvPMode);
    for (const auto& [actor, player] : room->players()) {
        const bool left = !teams || match->GetTeamId(player) == 1;
        const engine::Ref<engine::Transform>& container =
            !teams ? CenterPlayersContainer : (left ? LeftPlayersContainer : RightPlayersContainer);
        if (!container) continue;
        if (PvPPlayerNameplate* plate = pvp_rows::Add<PvPPlayerNameplate>(
                left ? LeftNameplateTemplate : RightNameplateTemplate, *container))
            plate->Init(player.userId);
    }
}
