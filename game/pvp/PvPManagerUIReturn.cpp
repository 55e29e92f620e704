// The screen after a match: back to the party room and the match's rewards.
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/pvp/PvPEngineAccess.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"

namespace {

using pvp_engine::Rooms;

}  // namespace

// With no remembered party room a new party is created; otherwise the earlier sequences are
// stopped and the old room is sought by name. The handle goes into partyCreation_, so
// StopSequences covers this path too.
void PvPManagerUI::ReturnToParty() {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance(); game && game->MainMenuLookAtPoint)
        game->MainMenuLookAtPoint->SetEnabled(false);
    OpenWindow();
    if (LastPartyRoom().empty()) {
        InitParty();
        return;
    }
    SetSearchInProgress(false);
    StopSequences();
    partyCreation_ = StartRoutine(RejoinParty());
}

// Uses the recorded region instead of PvPRegion, because the room name is looked for where the
// room was made.
engine::Routine PvPManagerUI::RejoinParty() {
    LobbyController::Disconnect(true, true);
    co_await engine::WaitUntil([] { return !Rooms().InLobby() && !Rooms().InRoom(); });
    LobbyController::SetIsPvPMode(true);
    LobbyController::Connect(LastPartyRoomRegion());
    co_await engine::WaitUntil([] { return Rooms().InLobby(); });
    lobby::CreateRoomPvPParty(LastPartyRoom());
    co_await engine::WaitUntil([] { return Rooms().InRoom(); });
    const engine::Room& room = *Rooms().currentRoom();
    // The master may have changed since the match, so the leader is taken from the room and not
    // from memory.
    if (const auto master = room.players().find(room.masterClientId()); master != room.players().end())
        partyLeaderUserId = master->second.userId;
    SetSearchInProgress(false);
    UpdateButtons();
    // A player who is not master sends no look here, as his side is for the master to assign when
    // he enters.
    if (Rooms().IsMasterClient()) {
        myPartySlot = PartySlot::Leader;
        SendPreview(PartySlot::Leader);
    }
    UpdatePartyUsers();
}

void PvPManagerUI::StartRewardStep(::PvPMode mode, PvPFinishMatchStatus status, const MatchPlayerInfo& record,
                                   const std::string& mvpUserId) {
    StartRoutine(RewardStep(mode, status, record, mvpUserId));
}

// Record and user id are taken by value: the routine outlives its caller at the first wait, and
// references could dangle.
engine::Routine PvPManagerUI::RewardStep(::PvPMode mode, PvPFinishMatchStatus status, MatchPlayerInfo record,
                                         std::string mvpUserId) {
    // The profile changes only once the player is in a PvP room, since adding experience also
    // publishes the profile as his player properties.
    co_await engine::WaitUntil([] { return LobbyController::IsPvPRoom(); });
    PvPProfileController* controller = PvPProfileController::Instance();
    if (!controller) {
        engine::LogWarning("PvP: no profile to take the match's rewards");
        co_return;
    }
    PvPProfile& profile = controller->GetProfile();
    // The old value is copied before OnFinishPvPMatch, which changes this same profile through the
    // reference; the popup needs both ends of the gain.
    const int32_t oldXP = profile.ProgressionPathCurrentXP;
    const bool isMVP = Rooms().localPlayer().userId == mvpUserId;
    controller->OnFinishPvPMatch(profile, mode, status == PvPFinishMatchStatus::Victory, record, isMVP);
    if (FinishMatchPopup)
        FinishMatchPopup->Init(oldXP, profile.ProgressionPathCurrentXP, mode, status, record.Kills, isMVP);
}
