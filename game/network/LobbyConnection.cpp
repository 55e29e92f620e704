// The controller's life on its scene object, its frame steps and the reactions to losing a room.
#include <map>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/DeepLinks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/GameInfo.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/friends/FriendListService.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"

void LobbyController::OnEnable() {
    RoomBehaviour::OnEnable();
    LobbyState::Get().instance = engine::Ref<LobbyController>(*this);
}

void LobbyController::OnDisable() {
    RoomBehaviour::OnDisable();
    engine::DeepLinks::Get().deepLinkActivated.Unsubscribe(deepLinkHandler_);
    deepLinkHandler_ = 0;
    LobbyState& state = LobbyState::Get();
    // When scenes overlap, a newer controller may have registered already; its entry must survive
    // this one's end.
    if (state.instance.get() == this) state.instance = {};
}

void LobbyController::Start() {
    engine::RoomService& service = engine::RoomService::Get();
    service.settings().appId = std::string(game::GameInfo::kRoomAppId);
    service.settings().appVersion = engine::App::Current().application().version;
    service.SetAutomaticallySyncScene(true);
    // The nickname comes from the saved look, so it is set only when a save manager exists.
    if (SaveLoadManager::Instance()) service.SetNickName(OnlyOneByte(localPlayerName()));
    engine::DeepLinks& links = engine::DeepLinks::Get();
    deepLinkHandler_ = links.deepLinkActivated.Subscribe(
        [this](const std::string& url) {
            if (Instance() == this) OnDeepLinkActivated(url);
        },
        this);
    // A launch address is handled once, by the first controller of a world scene (a preload scene
    // goes before the join could finish).
    if (!links.absoluteURL.empty() && Torvane::GameManager::Instance())
        OnDeepLinkActivated(std::exchange(links.absoluteURL, {}));
    SetFromCutscene(IsInCutScene());
}

// Gives an empty name when there is no customization store or no saved look for the current sex.
std::string LobbyController::localPlayerName() {
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (!store) return {};
    BSIPlayerCustomization& saved = store->model();
    const BSIPlayerSexCustomization* look = saved.GetDataCurrentSex(saved.currentSexPlayerType);
    return look ? look->playerName : std::string();
}

void LobbyController::Update() {
    // While two scenes overlap (a preload beside its world), only the newest controller acts.
    if (Instance() != this) return;
    DisconnectingSinglePlayers();
    if (const Player* player = Player::Instance(); player && player->fpsController)
        lastLocalPlayerPosition_ = player->fpsController->transform().position();
    if (!engine::RoomService::Get().InRoom()) return;
    LobbyState& state = LobbyState::Get();
    // Remembered each frame while in the room, because OnDisconnected needs these facts when the
    // room itself is gone. Outside a room the last values stand.
    state.wasInRoom = true;
    state.wasMasterClient = room().isMasterClient;
    state.wasInPvP = IsPvPRoom();
    PublishCurrentScene();
}

void LobbyController::PublishCurrentScene() {
    if (IsPvPRoom() || DontUpdateCurrentSceneInProperties()) return;
    const int32_t scene = SceneBuildIndex(engine::App::Current().scenes().GetActiveScene().name());
    // Publishes only a change of scene. OnDisconnected puts the id back to -1, so the next room is
    // told again even if the scene is the same.
    if (scene == lastSceneId_) return;
    lastSceneId_ = scene;
    SetPlayerCurrentScene(scene);
}

// Counts the seconds spent connected without company and leaves when they pass the limit. With a
// limit of 60 the notice appears just after 57 seconds and the exit follows just after 60. A
// second player, a PvP room, a lost connection or PreventDisconnectTimeout sets the count back to
// zero.
void LobbyController::DisconnectingSinglePlayers() {
    engine::RoomService& service = engine::RoomService::Get();
    const bool connected = service.InRoom() || service.InLobby();
    const TorvanePlayerManager* registry = TorvanePlayerManager::Instance();
    if (!connected || IsPvPRoom() ||
        (registry && (registry->Players().size() > 1 || PreventDisconnectTimeout()))) {
        timerDisconnect_ = 0.0f;
        return;
    }
    timerDisconnect_ += engine::App::Current().time().deltaTime();
    const float limit = static_cast<float>(RemoteConfig::GetInt("time_before_autodisconnect", 60));
    LobbyState& state = LobbyState::Get();
    // The flag limits the notice to one showing, and Disconnect reads it too, so the player is not
    // told twice about the same exit.
    if (!state.alreadyShowDisconnectionNotif && limit - timerDisconnect_ < 3.0f) {
        state.alreadyShowDisconnectionNotif = true;
        lobby::ShowNotification(&NotificationsManager::DisconnectingTemplate);
    }
    if (timerDisconnect_ > limit) {
        engine::LogInfo("Alone in the room for " + std::to_string(static_cast<int>(limit)) +
                        " s: leaving it");
        Disconect();
        timerDisconnect_ = 0.0f;
    }
}

void LobbyController::Disconect() {
    // Saving comes before the connection is dropped, while the game is still in its online state.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
    Disconnect(true, false);
}

// Stores what OnDisconnected will need before it asks the service to disconnect. With
// WithoutRecconect false, tryReconnect keeps its earlier value; the call does not itself request a
// reconnection.
void LobbyController::Disconnect(bool WithoutRecconect, bool inOnceBlockOnDisconnected) {
    LobbyState& state = LobbyState::Get();
    state.onceBlockOnDisconnected = inOnceBlockOnDisconnected;
    if (WithoutRecconect) state.tryReconnect = false;
    if (FriendListService* friends = FriendListService::Instance()) friends->UpdateStateInGame("", -1);
    engine::RoomService& service = engine::RoomService::Get();
    // Either test alone would not do: InRoom can also be true through a presence other than the
    // service's own, which is ended further down.
    if (!service.IsConnected() && !InRoom()) return;
    if (!state.alreadyShowDisconnectionNotif && (service.InRoom() || service.InLobby()))
        lobby::ShowNotification(&NotificationsManager::DisconnectingTemplate);
    engine::LogInfo("Leaving the room service");
    service.Disconnect();
    state.alreadyShowDisconnectionNotif = false;
    // A presence that is not the service's own (a stand-in) ends with the connection too.
    if (InRoom() && !service.InRoom())
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
}

// Brings the game back to a playable or menu state after the connection ends. The general resets
// come first, then one of several paths: island, cutscene, a master who plays on, a guest who
// returns to the main menu, or a connection that never reached a room.
void LobbyController::OnDisconnected(engine::DisconnectCause cause) {
    if (Instance() != this) return;
    LobbyState& state = LobbyState::Get();
    engine::LogInfo(std::string("Disconnected from the room service: ") + engine::ToString(cause));
    engine::RoomService::Get().SetAutomaticallySyncScene(true);
    state.dontUpdateCurrentSceneInProperties = false;
    state.isPvPMode = false;
    state.onlineRooms.clear();
    HideModalConnectionWindow();
    engine::RoomService::Get().settings().fixedRegion.clear();
    lastSceneId_ = -1;
    // The block works once: the exchange clears it, so the next disconnection runs in full. The
    // resets above have been done by then, but the remembered room facts stay as they are.
    if (std::exchange(state.onceBlockOnDisconnected, false)) return;

    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (IsIslandScene()) {
        // A master with a running game stays on the island; the others are moved to survival.
        if (!state.wasMasterClient || !InGame())
            if (Torvane::SceneController* scenes = Torvane::SceneController::Instance())
                scenes->ForceIslandToSurvival();
        ShowDueErrorWindows();
        return;
    }
    if (IsInCutScene()) {
        state.fromCutscene = false;
        if (SaveLoadManager* save = SaveLoadManager::Instance()) save->DespawnAllBuildings();
        if (Torvane::SceneController* scenes = Torvane::SceneController::Instance())
            scenes->StartRoutine(scenes->LoadSurvivalScene());
        ShowDueErrorWindows();
        // Leaving a cutscene gives up any pending reconnection, and the room name goes with it.
        state.tryReconnect = false;
        state.wasInRoom = false;
        state.isNewGameOnline = false;
        state.lastRoomName.clear();
        return;
    }
    // Only the former master of a room other than PvP, with a game in progress, can carry on
    // offline. A guest in the same room has wasInRoom set but not this, and drops to the main
    // menu.
    const bool keepsPlaying = state.wasMasterClient && !state.wasInPvP && InGame();
    // The player comes back for a game that goes on or is left; a connect that failed at the main
    // menu, where no player exists, spawns none (its camera would take the menu's view).
    if (keepsPlaying || state.wasInRoom)
        if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->Spawn();
    if (keepsPlaying) {
        PlayerActivate();
        if (SaveLoadManager* save = SaveLoadManager::Instance()) save->ReloadCurrentGame().Forget();
        // Clearing the flag first spends the request: unless it is set again, the next loss does
        // not reconnect.
        if (std::exchange(state.tryReconnect, false)) Connect("");
    } else if (state.wasInRoom) {
        if (game) game->DropToMainMenu();
        // A guest rejoins the same room by name and region, so a PvP match or an empty name rules
        // this out.
        if (state.tryReconnect && !state.wasInPvP && !state.lastRoomName.empty()) {
            state.tryReconnect = false;
            ConnectAndJoinRoom(state.lastRoomName, state.lastRoomRegion);
        }
        ShowDueErrorWindows();
    } else {
        ShowDueErrorWindows();
    }
    // Cleared last, because the choices above depend on these facts.
    state.wasInRoom = false;
    state.isNewGameOnline = false;
    state.lastRoomName.clear();
    state.wasInPvP = false;
}

void LobbyController::ShowDueErrorWindows() {
    LobbyState& state = LobbyState::Get();
    if (state.showPlatformConnectionError) StartRoutine(ShowErrorWindowWhenReady(true));
    if (state.showAppVersionConnectionError) StartRoutine(ShowErrorWindowWhenReady(false));
}

// The UI manager may not exist while scenes change, so the window waits for it. The due flag is
// lowered only after the wait.
engine::Routine LobbyController::ShowErrorWindowWhenReady(bool platform) {
    co_await engine::WaitUntil([] { return BaseUIManager::Instance() != nullptr; });
    LobbyState& state = LobbyState::Get();
    (platform ? state.showPlatformConnectionError : state.showAppVersionConnectionError) = false;
    BaseUIManager* ui = BaseUIManager::Instance();
    auto& window = platform ? ui->PlatformConnectionErrorWindow : ui->AppVersionConnectionErrorWindow;
    engine::LogWarning(platform ? "The room was made on another platform"
                                : "The room runs an incompatible version");
    if (window) window->OpenWindow();
}

// What follows depends on the kind of room: a party goes on, a PvP match is handed over with word
// of whether this peer is the new master, and other rooms are left.
void LobbyController::OnMasterClientSwitched(const engine::RoomPlayer& newMaster) {
    if (Instance() != this) return;
    RefreshFacts();
    if (IsPartyRoom()) return;
    if (IsPvPRoom()) {
        lobby::HandOverMatch(newMaster.isLocal);
        return;
    }
    engine::LogInfo("The room's master left; the new master is " + std::to_string(newMaster.actorNumber));
    // Passing false twice keeps a pending reconnection and lets OnDisconnected run in full.
    Disconnect(false, false);
}

void LobbyController::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    if (Instance() != this) return;
    // Only the master moves a new online game from its cutscene into survival, once somebody has
    // joined.
    if (IsNewGameOnline() && engine::RoomService::Get().IsMasterClient())
        if (Torvane::SceneController* scenes = Torvane::SceneController::Instance())
            scenes->LoadSurvivalFromCutScene();
    engine::LogInfo("A player entered the room: " + player.nickName);
    lobby::ShowNotification(&NotificationsManager::PlayerConnectionTemplate);
}

void LobbyController::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    LobbyState::Get().playerLeftRoom.Raise(player);
}

void LobbyController::OnLeftRoom() {
    LobbyState::Get().onLeftRoomCustom.Raise();
}

void LobbyController::OnRoomPropertiesUpdate(const engine::Properties& changed) {
    // Only the scene: the other facts change with joins and master switches.
    if (const engine::Room* current = engine::RoomService::Get().currentRoom())
        room().currentSceneOnMaster = lobby::SceneOnMaster(*current);
    std::string keys;
    for (const auto& [key, value] : changed) keys += (keys.empty() ? "" : ", ") + key;
    engine::LogInfo("OnRoomPropertiesUpdate " + keys);
    LobbyState::Get().roomPropertiesUpdate.Raise(changed);
}

void LobbyController::OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) {
    // Only the keys: an answer may carry tokens.
    std::string keys;
    for (const auto& [key, value] : data) keys += (keys.empty() ? "" : ", ") + key;
    engine::LogInfo("Resposne with auth data: " + keys);
}

void LobbyController::OnCustomAuthenticationFailed(const std::string& message) {
    engine::LogWarning("Custom authentication failed: " + message);
    // The failure is logged in any case, but shown to the player only when a notifications manager
    // exists.
    if (NotificationsManager* notifications = NotificationsManager::Instance())
        notifications->ShowAuthErrorNotification(message);
}
