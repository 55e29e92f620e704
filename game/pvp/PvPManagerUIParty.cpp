// The party room of the PvP screen: its creation, who stands on which side, ready states, the
// leader's search and the members following him into his match room.
#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/network/LobbyState.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPEngineAccess.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"

namespace {

using pvp_engine::Rooms;

// Name and region of the last party room, held through AppStatic rather than in the screen,
// because Button_Close destroys the screen while ReturnToParty still needs both values after a
// match.
struct PartyRoomMemory {
    std::string room;
    std::string region;
};

// The pointer leads into the room's own player map, so use it at once and don't keep it across a
// wait. It is null when the master's actor number has no entry, and callers then leave
// partyLeaderUserId as it was.
const engine::RoomPlayer* MasterOf(const engine::Room& room) {
    const auto found = room.players().find(room.masterClientId());
    return found == room.players().end() ? nullptr : &found->second;
}

// A player without the property, or with one that is not a bool, counts as not ready.
bool IsReady(const engine::RoomPlayer& player) {
    const auto found = player.customProperties.find("ReadyState");
    const bool* ready = found == player.customProperties.end() ? nullptr : found->second.As<bool>();
    return ready && *ready;
}

// This tests for neither lobby nor room, which also holds while a new connection is still being
// made. It is therefore awaited between Disconnect and Connect, not after Connect.
bool Disconnected() {
    return !Rooms().InLobby() && !Rooms().InRoom();
}

bool InLobby() {
    return Rooms().InLobby();
}

}  // namespace

std::string& PvPManagerUI::LastPartyRoom() {
    return engine::AppStatic<PartyRoomMemory>::Get().room;
}

std::string& PvPManagerUI::LastPartyRoomRegion() {
    return engine::AppStatic<PartyRoomMemory>::Get().region;
}

// The party, search and follow sequences take their region from here, so that players who look for
// each other connect to the same place. The switch counts as on and the region as "eu" when the
// remote configuration has no value.
std::string PvPManagerUI::PvPRegion() {
    if (!RemoteConfig::GetBool("use_common_region_pvp", true)) return {};
    return RemoteConfig::GetString("common_region_pvp", "eu");
}

// Earlier sequences are stopped first, since two of them waiting on the one room service would
// each disconnect and connect under the other.
void PvPManagerUI::InitParty() {
    SetSearchInProgress(false);
    StopSequences();
    partyCreation_ = StartRoutine(PartyCreation());
}

// Builds a fresh party room with this player as leader: leave whatever is open, connect to the PvP
// region, create the room, then record it and announce the leader's look. Each wait guards the
// call after it.
engine::Routine PvPManagerUI::PartyCreation() {
    for (const engine::Ref<PvPPartyInviteButton>& side : {PartyInviteButtonLeft, PartyInviteButtonRight})
        if (side) side->SetInteractable(false);
    if (SearchButton) SearchButton->SetInteractable(false);
    LobbyController::Disconnect(true, true);
    // Without this wait the lobby of the old connection could satisfy the InLobby test below, and
    // the room would be requested on a link that is being closed.
    co_await engine::WaitUntil(Disconnected);
    LobbyController::SetIsPvPMode(true);
    LobbyController::Connect(PvPRegion());
    co_await engine::WaitUntil(InLobby);
    lobby::CreateRoomPvPParty("");
    co_await engine::WaitUntil([] { return Rooms().InRoom(); });
    const engine::Room& room = *Rooms().currentRoom();
    // Name and region are recorded as a pair because RejoinParty needs both. The region is the one
    // the service reports, not the one requested.
    LastPartyRoom() = room.name();
    LastPartyRoomRegion() = Rooms().currentRegion();
    SetSearchInProgress(false);
    UpdateButtons();
    // From here on OnPlayerEnteredRoom repeats this player's look for newcomers under the leader's
    // slot.
    myPartySlot = PartySlot::Leader;
    if (const engine::RoomPlayer* master = MasterOf(room)) partyLeaderUserId = master->userId;
    SendPreview(PartySlot::Leader);
    UpdatePartyUsers();
}

// Nothing is sent without a local player, a loaded model or a slot. Callers that need the look to
// go out must wait for the model first, as CustomizationBack does.
void PvPManagerUI::SendPreview(PartySlot slot) {
    const Player* local = Player::Instance();
    const CustomizationPlayer* model = local ? local->CurrentCustomizationPlayer() : nullptr;
    if (!model || slot == PartySlot::None) return;
    const SelectedIndexes look = model->GetSelectedIndexes();
    PvPPreview preview{slot, local->SexPlayerType, model->playerName, look.skinColor, look.skinModels};
    RaiseToRoom(SendPreviewEvent, EncodePreview(preview));
}

// None ends at the right-hand preview just as Right does, so a caller that means "no slot" has to
// test for it beforehand, as SendPreview does.
PreviewCustomizationPlayer* PvPManagerUI::PreviewOf(PartySlot slot) const {
    switch (slot) {
        case PartySlot::Leader:
            return LeaderPreviewSlot.get();
        case PartySlot::Left:
            return LeftPreviewSlot.get();
        case PartySlot::Right:
        case PartySlot::None:
            break;
    }
    return RightPreviewSlot.get();
}

void PvPManagerUI::ShowPreview(const PvPPreview& preview) {
    if (PreviewCustomizationPlayer* shown = PreviewOf(preview.slot)) shown->Init(preview);
}

// The member's counterpart of PartyCreation: he is already in the leader's room, so nothing is
// connected or created. The invite buttons are hidden, and the room is recorded so that
// ReturnToParty can find it. His slot is not set here; the master announces it with
// PartySlotUpdateEvent.
void PvPManagerUI::InitJoinParty() {
    OpenWindow();
    for (const engine::Ref<PvPPartyInviteButton>& side : {PartyInviteButtonLeft, PartyInviteButtonRight})
        if (side) side->gameObject().SetActive(false);
    if (const engine::Room* room = Rooms().currentRoom()) {
        if (const engine::RoomPlayer* master = MasterOf(*room)) partyLeaderUserId = master->userId;
        LastPartyRoom() = room->name();
        LastPartyRoomRegion() = Rooms().currentRegion();
    }
    UpdateReadyState(false);
    UpdatePartyUsers();
}

// A list is sent when it differs from the room's or when the room has none yet, which spares a
// network write on the many property updates that change no membership.
void PvPManagerUI::UpdateExpectedUsers() {
    const engine::Room* room = Rooms().currentRoom();
    if (!room) return;
    const std::vector<std::string> users = CollectExpectedUsers(room->players());
    if (room->expectedUsers().empty() || room->expectedUsers() != users) Rooms().SetExpectedUsers(users);
}

void PvPManagerUI::RaiseToRoom(uint8_t code, const engine::ObjectArray& content) {
    Rooms().RaiseEvent(code, content);
}

// Gate for events that only the party's leader may raise. The sender is compared by actor number
// with the room's current master; outside a party room, or without a room, the answer is false as
// well and the event is to be dropped.
bool PvPManagerUI::FromPartyMaster(const engine::EventData& event) const {
    const engine::Room* room = Rooms().currentRoom();
    if (room && LobbyController::IsPartyRoom() && event.sender == room->masterClientId()) return true;
    engine::LogWarning("Party event " + std::to_string(event.code) + " from actor " +
                           std::to_string(event.sender) + ", who is not the party room's master, is dropped",
                       this);
    return false;
}

// Serves two kinds of room. In a party room the master seats the newcomer and announces the seat,
// and those already seated show themselves again; in a match room the master starts the game once
// it is full.
void PvPManagerUI::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    UpdateExpectedUsers();
    if (LobbyController::IsPartyRoom() && Rooms().IsMasterClient()) {
        // The invite buttons hold the seating, so the free side is worked out from the user ids
        // they carry.
        PartySides sides;
        if (PartyInviteButtonLeft) sides.left = PartyInviteButtonLeft->PartyMemberUserId;
        if (PartyInviteButtonRight) sides.right = PartyInviteButtonRight->PartyMemberUserId;
        const PartySlot slot = SlotForNewcomer(sides, player.userId);
        const engine::Ref<PvPPartyInviteButton>& side =
            slot == PartySlot::Left ? PartyInviteButtonLeft : PartyInviteButtonRight;
        // For None the reference above falls to the right button, hence the slot test. A button
        // that declines the newcomer in OnEnteredUser is made to take him, because the slot is
        // already chosen and is announced to the room next.
        if (slot != PartySlot::None && side) {
            if (!side->OnEnteredUser(player.userId)) side->ForceEnterUser(player.userId);
            side->gameObject().SetActive(false);
            RaiseToRoom(PartySlotUpdateEvent,
                        {engine::NetValue(player.userId), engine::NetValue(static_cast<int32_t>(slot))});
        }
    }
    if (LobbyController::IsPartyRoom() && myPartySlot != PartySlot::None) SendPreview(myPartySlot);
    UpdatePartyUsers();
    const engine::Room* room = Rooms().currentRoom();
    // The limit must be above zero, or the first arrival would pass the test. With a limit of 6,
    // the fifth player gives 5 >= 6 and nothing happens; the sixth starts the game, and only on
    // the master.
    if (room && Rooms().IsMasterClient() && !LobbyController::IsPartyRoom() && room->maxPlayers() > 0 &&
        room->playerCount() >= room->maxPlayers())
        StartGame();
}

void PvPManagerUI::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    UpdateExpectedUsers();
    const bool partyRoom = LobbyController::IsPartyRoom();
    // While the leader searches from the party room, departures belong to the move into a match:
    // seats, previews and ready states are then left alone.
    const bool searchingMaster = Rooms().IsMasterClient() && partyRoom && isSearchInProgress;
    if (Rooms().IsMasterClient() && !searchingMaster) {
        for (const auto& [side, slot] : {std::pair{PartyInviteButtonLeft, PartySlot::Left},
                                         std::pair{PartyInviteButtonRight, PartySlot::Right}}) {
            // A side whose OnLeftUser returns false keeps its button and preview. Otherwise the
            // invite button comes back and the room is told to clear that side.
            if (!side || !side->OnLeftUser(player.userId)) continue;
            side->gameObject().SetActive(true);
            RaiseToRoom(ClearPreviewEvent, {engine::NetValue(static_cast<int32_t>(slot))});
        }
    }
    if (!searchingMaster) {
        UpdateReadyState(false);
        UpdatePartyUsers();
    }
}

// The room tells the leave before the switch: the leader's successor moves to the middle here.
void PvPManagerUI::OnMasterClientSwitched(const engine::RoomPlayer& newMaster) {
    // A player already following the leader keeps the old partyLeaderUserId, since FollowLeader
    // looks the leader up by it and his leaving the room causes this very switch.
    if (!LobbyController::IsPartyRoom() || isSearchGameLeader) return;
    partyLeaderUserId = newMaster.userId;
    if (!newMaster.isLocal || myPartySlot == PartySlot::Leader) return;
    // The clearing event must go out while myPartySlot still names the old side; after the
    // assignment it would name the leader's place.
    RaiseToRoom(ClearPreviewEvent, {engine::NetValue(static_cast<int32_t>(myPartySlot))});
    myPartySlot = PartySlot::Leader;
    SendPreview(PartySlot::Leader);
}

void PvPManagerUI::OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                            const engine::Properties& changed) {
    UpdateExpectedUsers();
    const auto ready = changed.find("ReadyState");
    const bool* value = ready == changed.end() ? nullptr : ready->second.As<bool>();
    // Cancelling needs an explicit change of ReadyState to false by a party member. Updates that
    // carry other properties, such as level or wins, merely refresh the markers.
    const bool cancel = IsPartyPlayers(player.userId, Rooms().localPlayer().userId) && value && !*value;
    UpdateReadyState(cancel);
    if (player.isLocal && MyProfileUI) MyProfileUI->UpdateNameplate();
}

// The search does not start here. The player is marked ready, the property update leads to
// UpdateReadyState, and there the master raises SearchGameLeaderEvent once everybody is ready.
void PvPManagerUI::Button_SearchGame() {
    if (SearchingPanel) SearchingPanel->SetActive(true);
    StartRoutine(FocusLater(SearchingPanelCancelButton));
    SetReadyState(true);
}

void PvPManagerUI::SetReadyState(bool ready) {
    Rooms().SetLocalPlayerProperties({{"ReadyState", engine::NetValue(ready)}});
}

// Recounts the ready party members from the room's properties instead of adjusting a running list,
// so repeated or missed updates cannot skew it. The markers are rebuilt after the count because
// they read readyPlayers.
void PvPManagerUI::UpdateReadyState(bool cancel) {
    const engine::Room* room = Rooms().currentRoom();
    readyPlayers.clear();
    if (room)
        for (const auto& [actor, player] : room->players())
            if (IsPartyPlayers(player.userId, Rooms().localPlayer().userId) && IsReady(player))
                readyPlayers.push_back(player.userId);
    RebuildReadinessMarkers();
    const bool partyRoom = LobbyController::IsPartyRoom();
    // In a room of three, two ready players give 2 >= 3 and the leader waits; the third lets the
    // event go out. The test for an empty list keeps a count of zero from ever passing.
    if (partyRoom && room && Rooms().IsMasterClient() && !readyPlayers.empty() &&
        static_cast<int>(readyPlayers.size()) >= room->playerCount())
        RaiseToRoom(SearchGameLeaderEvent, {});
    if (partyRoom && room) {
        if (room->playerCount() > 1)
            SetStatus("PvP/Matchmaking/ReadinessCheck", "PvP/Matchmaking/WaitingForOtherTeammates", "");
        else
            SetStatus("PvP/Matchmaking/SearchForRivals", "PvP/Matchmaking/SearchAppropriateRivals", "00:00");
    }
    // A member's screen that goes with the arena load drops his ready state: no cancel then.
    if (!cancel || isStartingGame || isloadGameInProgress) return;
    // The searching master gives up the room he is in and builds a new party. Anyone else in a
    // match room goes through FollowLeader, which disconnects before it looks for the leader.
    if (isSearchInProgress && Rooms().IsMasterClient()) {
        if (Rooms().InRoom()) Rooms().LeaveRoom();
        InitParty();
    } else if (LobbyController::IsPvPRoom() && !partyRoom) {
        follow_ = StartRoutine(FollowLeader());
    }
}

// SearchSequence is started while the leader still stands in the party room and rests at its lobby
// wait until LeaveRoom a second later. The search flag is set first, so a second start ends at
// once.
engine::Routine PvPManagerUI::LeaderStart() {
    if (isSearchInProgress) co_return;
    SetSearchInProgress(true);
    search_ = StartRoutine(SearchSequence());
    co_await engine::WaitForSeconds(1.0f);
    // The room is tested again because it may have changed during the second of waiting.
    if (LobbyController::IsPartyRoom()) Rooms().LeaveRoom();
}

engine::Routine PvPManagerUI::SearchSequence() {
    LobbyController::SetIsPvPMode(true);
    if (!Rooms().IsConnected()) LobbyController::Connect(PvPRegion());
    co_await engine::WaitUntil(InLobby);
    // The callback can arrive after this routine has ended and the screen is destroyed, so it
    // holds a Ref and checks it. Keeping the handle in roomCreation_ lets Button_CancelSearchGame
    // stop the creation.
    const engine::Ref<PvPManagerUI> self(*this);
    lobby::JoinRandomRoomPvP(PvPMode, expectedUsers, [self] {
        if (self) self->roomCreation_ = self->StartRoutine(self->RoomCreation());
    });
}

// Connection and lobby are checked anew, as this runs later from a callback and the link may have
// dropped since SearchSequence used it.
engine::Routine PvPManagerUI::RoomCreation() {
    LobbyController::SetIsPvPMode(true);
    if (!Rooms().IsConnected()) LobbyController::Connect(PvPRegion());
    co_await engine::WaitUntil(InLobby);
    lobby::CreateRoomPvP(PvPMode, expectedUsers);
}

// Asks about once a second where the leader is and joins him when he has a room to follow into.
// The loop has no exit of its own: the joined-room handler or StopSequences ends it.
// isSearchGameLeader keeps a second copy from starting.
engine::Routine PvPManagerUI::FollowLeader() {
    if (isSearchGameLeader) co_return;
    isSearchGameLeader = true;
    LobbyController::Disconnect(true, true);
    co_await engine::WaitUntil(Disconnected);
    LobbyController::SetIsPvPMode(true);
    LobbyController::Connect(PvPRegion());
    co_await engine::WaitUntil(InLobby);
    const engine::Ref<PvPManagerUI> self(*this);
    while (true) {
        // Both fields are reset before the question is sent; a leftover answer from the previous
        // round would otherwise let the wait pass at once.
        partyLeaderRoom.clear();
        leaderLookupAnswered_ = false;
        Rooms().FindFriends({partyLeaderUserId});
        co_await engine::WaitUntil([this] { return leaderLookupAnswered_; });
        if (!partyLeaderRoom.empty()) {
            // The handler is in place before JoinRoom is called, so a quick join is not missed.
            // Without it the loop would go on asking and joining from inside the match room.
            LobbyState::Get().onJoinedRoomEvent = [self] {
                if (!self) return;
                self->isSearchGameLeader = false;
                self->StopRoutine(self->follow_);
            };
            co_await engine::WaitUntil([] { return Rooms().IsConnectedAndReady(); });
            LobbyController::JoinRoom(partyLeaderRoom, {});
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

void PvPManagerUI::OnFriendListUpdate(const std::vector<engine::FriendInfo>& friends) {
    for (const engine::FriendInfo& info : friends) {
        if (info.userId != partyLeaderUserId) continue;
        // The party room the leader is about to leave is no room to follow him into.
        const bool partyRoom = info.room.rfind(LobbyController::PVP_PARTY_ROOM_NAME, 0) == 0;
        // A room name that starts with the party prefix is stored as empty, which FollowLeader
        // treats as "not yet" and asks again a second later.
        partyLeaderRoom = partyRoom ? std::string() : info.room;
        leaderLookupAnswered_ = true;
    }
}

// Both routines are stopped before the ready state falls, so no join or creation slips in
// afterwards. In a room, the property update carries the cancel on through UpdateReadyState;
// outside one, the party is built anew right here.
void PvPManagerUI::Button_CancelSearchGame() {
    StopRoutine(search_);
    StopRoutine(roomCreation_);
    if (SearchingPanel) SearchingPanel->SetActive(false);
    SelectDefault();
    SetReadyState(false);
    if (!Rooms().InRoom()) InitParty();
}

void PvPManagerUI::Button_Close() {
    engine::Destroy(gameObject());
}

// Pointers are used so that StopRoutine works on the fields themselves and not on copies.
// RewardStep is not among them: it is started without a kept handle and goes on when the party is
// rebuilt.
void PvPManagerUI::StopSequences() {
    for (engine::RoutineHandle* sequence :
         {&partyCreation_, &search_, &roomCreation_, &follow_, &reconnectCheck_})
        StopRoutine(*sequence);
}
