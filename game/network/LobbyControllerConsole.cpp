/*
 * Connects the console's multiplayer activity service with the lobby, in both directions. Start
 * waits for the sign-in and then subscribes to invites and privileges; once privileges are there,
 * joining a room publishes it as "room:region" and leaving clears it. A received invite has the
 * same form and is split and checked before it leads to a join. The activity service is held by
 * plain pointer, so later uses go through LiveActivity.
 */
#include "game/network/LobbyControllerConsole.hpp"

#include <cstdint>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/social/ConsoleSocialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

void Log(const std::string& step) {
    engine::LogInfo("[LobbyControllerConsole] " + step);
}

}  // namespace

LobbyControllerConsole::Activity* LobbyControllerConsole::ConsoleActivity() {
    GameServicesManager* services = GameServicesManager::Instance();
    // Each step may be missing, and null is handed on to the caller in that case.
    auto* console = services ? services->GetComponent<Kestrix::Utils::ConsoleSocialManager>() : nullptr;
    return console ? console->MultiplayerManager() : nullptr;
}

void LobbyControllerConsole::Start() {
    // The lobby controller has to sit on the same object. The task is started and left to run, so
    // Start does not wait for the sign-in.
    if (LobbyController* lobby = GetComponent<LobbyController>())
        Initialize(*lobby).Forget();
    else
        engine::LogError("[LobbyControllerConsole] No lobby controller beside it");
}

engine::Task<> LobbyControllerConsole::Initialize(LobbyController& lobbyController) {
    // This component can be destroyed while the sign-in is awaited. The reference shows that
    // afterwards, and no member may be touched before it is tested.
    const engine::Ref<LobbyControllerConsole> self(this);
    lobbyController_ = engine::Ref<LobbyController>(lobbyController);
    Log("Waiting for the game services' sign-in");
    if (GameServicesManager* services = GameServicesManager::Instance()) co_await services->IsAuthComplete();
    if (!self) co_return;
    activity_ = activitySource ? activitySource() : nullptr;
    if (!activity_) {
        engine::LogError("[LobbyControllerConsole] No multiplayer activity service; console invites are off");
        co_return;
    }
    Log("Listening to the multiplayer activity service");
    activity_->OnInviteReceived.Subscribe(this, &LobbyControllerConsole::OnInviteReceived);
    // An invite that came before the subscription raises no further event for this listener, so a
    // waiting one is handled at once. The privileges below follow the same pattern.
    if (activity_->HasMultiplayerInvite()) OnInviteReceived();
    activity_->OnRequestPrivilegesComplete.Subscribe(this,
                                                     &LobbyControllerConsole::OnRequestPrivilegesComplete);
    if (activity_->HasMultiplayerPrivileges()) OnRequestPrivilegesComplete();
}

LobbyControllerConsole::Activity* LobbyControllerConsole::LiveActivity() const {
    // The stored pointer is compared with what the source returns now and is not dereferenced. If
    // the service is gone or replaced, the result is null and callers skip their work.
    return activity_ && activitySource && activitySource() == activity_ ? activity_ : nullptr;
}

void LobbyControllerConsole::OnRequestPrivilegesComplete() {
    Log("Privileges: following the rooms this player joins");
    engine::Event<>& joined = LobbyController::OnJoinRoomCustom();
    engine::Event<>& left = LobbyController::OnLeftRoomCustom();
    // This method can run more than once, from the event and from the direct call in Initialize.
    // Unsubscribing first leaves one subscription per event, so a join is not published twice.
    joined.Unsubscribe(this, &LobbyControllerConsole::OnJoinedRoom);
    left.Unsubscribe(this, &LobbyControllerConsole::OnLeftRoom);
    joined.Subscribe(this, &LobbyControllerConsole::OnJoinedRoom);
    left.Subscribe(this, &LobbyControllerConsole::OnLeftRoom);
}

void LobbyControllerConsole::OnJoinedRoom() {
    PublishRoom().Forget();
}

engine::Task<> LobbyControllerConsole::PublishRoom() {
    const engine::Ref<LobbyControllerConsole> self(this);
    // The name is built before the wait, so it belongs to the slot that was current at the join.
    const std::string roomName = LobbyController::GetRoomName(SaveLoadManager::CurrentSaveSlot());
    if (!LobbyController::HasInternet()) {
        lobby::ShowNotification(&NotificationsManager::CheckInternetConnectionTemplate);
        co_return;
    }
    const std::string region = co_await LobbyController::GetBestRegionAsync();
    // The component may have been destroyed during the wait, so it is tested before LiveActivity
    // reads its members.
    if (!self || region.empty()) co_return;
    Activity* activity = LiveActivity();
    if (!activity) co_return;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // The room is looked up after the wait and may have been left by then; the count is 0 in that
    // case.
    const uint32_t players = room ? static_cast<uint32_t>(room->playerCount()) : 0u;
    Log("Room joined: activity " + roomName + ":" + region);
    activity->SetUserActivity(roomName + ":" + region, players, LobbyController::MaxPlayers);
}

void LobbyControllerConsole::OnLeftRoom() {
    Log("Room left: activity cleared");
    if (Activity* activity = LiveActivity()) activity->CleanUserActivity();
}

void LobbyControllerConsole::OnInviteReceived() {
    Activity* activity = LiveActivity();
    if (!activity || !activity->HasMultiplayerInvite() || !activity->HasMultiplayerPrivileges()) return;
    const std::string& invite = activity->MostRecentReceivedInviteData();
    // "ID12303:eu" has its colon at 7, giving the room "ID12303" and the region "eu". Without a
    // colon the whole text is the room and the region stays empty.
    const size_t colon = invite.find(':');
    const std::string room = invite.substr(0, colon);
    const std::string region = colon == std::string::npos ? std::string() : invite.substr(colon + 1);
    // The text comes from outside the game, so it must name a co-op room and a listed region
    // before any connection is tried.
    if (!LobbyController::IsJoinableInvite(room, region)) {
        engine::LogWarning(
            "[LobbyControllerConsole] An invite names no co-op room of a listed region; ignored");
        return;
    }
    Log("Invite to the room " + room + " in " + region);
    LobbyController::ConnectAndJoinRoom(room, region);
}

void LobbyControllerConsole::OnDestroy() {
    // The service may already be gone when this object is destroyed, so its events are touched
    // only while it is live.
    if (Activity* activity = LiveActivity()) {
        activity->OnInviteReceived.UnsubscribeOwner(this);
        activity->OnRequestPrivilegesComplete.UnsubscribeOwner(this);
    }
    // The lobby's events are class-wide and outlast this component. They are released whether or
    // not the activity service is live, or they would keep calling a destroyed object.
    LobbyController::OnJoinRoomCustom().UnsubscribeOwner(this);
    LobbyController::OnLeftRoomCustom().UnsubscribeOwner(this);
}
