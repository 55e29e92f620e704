// The offer to return to a lost match when the PvP screen opens.
#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/popups/PvPReconnectPopup.hpp"
#include "game/utils/EngineClock.hpp"

namespace {

// Seconds the lobby's room list may take to arrive.
constexpr float kRoomListWait = 10.0f;

}  // namespace

// Decides from the stored record alone, without the network. The time left must exceed the margin,
// not merely equal it.
bool PvPManagerUI::HasRoomForReconnect() {
    const PvPLastRoomInfo& record = PvPLastRoomInfo::GetInstance();
    return record.HasInfo() && record.GetRemainingMatchTime() > PvPLastRoomInfo::kReturnMargin;
}

// Connects to the region stored with the match, not to PvPRegion, because the room has to be
// looked up where it was played.
engine::Routine PvPManagerUI::ReconnectCheck() {
    LobbyController::Disconnect(true, true);
    co_await engine::WaitUntil(
        [] { return !engine::RoomService::Get().InLobby() && !engine::RoomService::Get().InRoom(); });
    LobbyController::SetIsPvPMode(true);
    const PvPLastRoomInfo& record = PvPLastRoomInfo::GetInstance();
    LobbyController::Connect(record.RoomRegion);
    co_await engine::WaitUntil([] { return engine::RoomService::Get().InLobby(); });
    const float until = engine_clock::Now() + kRoomListWait;
    // The wait ends with the first listed room or after ten seconds, so a lobby without rooms
    // takes the full time.
    co_await engine::WaitUntil(
        [until] { return LobbyController::CountOfOnlineRooms() > 0 || engine_clock::Now() >= until; });
    // The time is read again here because the waits above have used some of it up.
    const int32_t remaining = record.GetRemainingMatchTime();
    if (remaining > PvPLastRoomInfo::kReturnMargin && LobbyController::HasOnlineRoom(record.RoomName) &&
        ReconnectPopup) {
        ReconnectPopup->manager = *this;
        ReconnectPopup->Init(static_cast<float>(remaining), record.RoomName);
        co_return;
    }
    // The record is wiped so that the same match is not offered again. InitParty stays last, since
    // it stops the running sequences, reconnectCheck_ among them.
    PvPLastRoomInfo::Update("", "", 0);
    InitParty();
}
