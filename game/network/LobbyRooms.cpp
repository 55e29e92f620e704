// Connecting, the co-op rooms of the save slots, the checks of a join and the local player after it.
#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/network/LobbyState.hpp"
#include "game/network/NetAuthentication.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/ui/windows/ColorBrushWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

namespace {

void UnlockPlayWithFriends() {
    if (GameServicesManager* services = GameServicesManager::Instance())
        services->UnlockAchievement(Kestrix::Utils::AchievementType::MULTIPLAYER_PLAY_WITH_FRIENDS);
}

// The three listed names must match those SetRoomCustomProperties writes for a co-op room, or the
// lobby's list would not show them.
engine::RoomOptions DefaultRoomOptions() {
    engine::RoomOptions options;
    options.maxPlayers = LobbyController::MaxPlayers;
    options.isOpen = true;
    options.isVisible = true;
    options.publishUserId = true;
    options.customRoomPropertiesForLobby = {"IsCreative", "Platform", "AppVersion"};
    return options;
}

// Null means either no current room or no such property. The pointer leads into the room's own
// properties, so use it at once and do not keep it.
const engine::NetValue* RoomProperty(const char* key) {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!room) return nullptr;
    const auto found = room->customProperties().find(key);
    return found == room->customProperties().end() ? nullptr : &found->second;
}

// "2.14.1" gives "2"; a version without a dot comes back whole.
std::string MajorVersion(const std::string& version) {
    return version.substr(0, version.find('.'));
}

// The whole text must be a number. On "2b" the answer is false although value already holds 2, so
// read value only after true.
bool ReadInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "compatible_versions": groups of major versions that play together.
std::vector<std::vector<int>> CompatibleVersions() {
    // The value is a list of lists, such as [[2,3],[5,6]]: versions 2 and 3 play together, and so
    // do 5 and 6.
    const std::string text = RemoteConfig::GetString("compatible_versions", "[[0]]");
    try {
        return nlohmann::json::parse(text).get<std::vector<std::vector<int>>>();
    } catch (const std::exception&) {
        engine::LogWarning("The remote variable compatible_versions is not a list of version groups");
        // Broken or wrongly shaped text ends here. With no groups, only equal major versions still
        // match.
        return {};
    }
}

// The main menu and every window of play closed.
void CloseInGameWindows(BaseUIManager& ui) {
    // The window fields have different types, hence the generic parameter; missing or closed
    // windows are left alone.
    const auto close = [](auto& window) {
        if (window && window->isOpen()) window->CloseWindow();
    };
    close(ui.InventoryWindow);
    close(ui.BuildingWindow);
    close(ui.ChestInventoryWindow);
    close(ui.TreasureChestInventoryWindow);
    close(ui.CraftingWindow);
    close(ui.ColorBrushWindow);
    close(ui.SettingsWindow);
}

}  // namespace

void LobbyController::Connect(const std::string& region) {
    engine::RoomService& service = engine::RoomService::Get();
    // The region is set before the service connects, and it stays set even when there is no
    // internet and the method returns early.
    service.settings().fixedRegion = region;
    if (!HasInternet()) {
        lobby::ShowNotification(&NotificationsManager::CheckInternetConnectionTemplate);
        return;
    }
    NetAuthentication::AddAuthentication();
    engine::LogInfo("Connecting to the room service" + (region.empty() ? std::string() : " in " + region));
    const engine::ConnectAnswer answer = service.Connect();
    if (answer == engine::ConnectAnswer::Refused) {
        engine::LogError("The room service refused to connect: no room server is set for this game");
        return;
    }
    // With a connection already open, the service's callback is not awaited: the step is called by
    // hand so that the lobby is joined all the same.
    if (answer == engine::ConnectAnswer::AlreadyConnected)
        if (LobbyController* controller = Instance()) controller->OnConnectedToMaster();
    lobby::ShowNotification(&NotificationsManager::NetworkConnectionTemplate);
}

// Second step of the chain Connect, lobby, room. The PvP flag is read here, so changing it later
// does not move the player to the other lobby.
void LobbyController::OnConnectedToMaster() {
    // While two scenes overlap (a preload beside its world), only the newest controller acts.
    if (Instance() != this) return;
    const LobbyState& state = LobbyState::Get();
    engine::RoomService::Get().JoinLobby(state.isPvPMode ? PVP_LOBBY_NAME : "");
}

// In a game, reaching the lobby leads straight on to the room of the current save slot, so Connect
// is enough to put a running game online. In the menu nothing follows, and a routine that waits
// for the lobby can pick its own room.
void LobbyController::OnJoinedLobby() {
    if (Instance() != this) return;
    LobbyState& state = LobbyState::Get();
    if (InGame()) CreateRoom(GetRoomName(SaveLoadManager::CurrentSaveSlot()));
    if (IsInCutScene() && state.isNewGameOnline) {
        // NewGameIsOnline stores the name together with the flag; a flag without a name is a
        // programming error and not a state to play on from.
        if (state.newGameRoomName.empty()) throw std::invalid_argument("NewGameRoomName");
        CreateRoom(state.newGameRoomName);
    }
}

void LobbyController::CreateRoom(const std::string& roomName) {
    engine::LogInfo("Joining or creating the room " + roomName);
    // JoinOrCreateRoom also covers a room of this name that still exists: the player then enters
    // it instead of failing.
    engine::RoomService::Get().JoinOrCreateRoom(roomName, DefaultRoomOptions());
}

void LobbyController::JoinRoom(const std::string& roomName, std::function<void()> inOnJoinRoomFailed) {
    LobbyState& state = LobbyState::Get();
    // Stored before the request so that OnJoinRoomFailed finds it. A new join replaces a callback
    // still waiting, also when the new one is empty.
    state.onJoinRoomFailed = std::move(inOnJoinRoomFailed);
    engine::LogInfo("Joining the room " + roomName);
    if (engine::RoomService::Get().JoinRoom(roomName)) return;
    // A request refused at once runs the callback here; taking it out first means it cannot run a
    // second time.
    if (auto failed = std::exchange(state.onJoinRoomFailed, {})) failed();
}

// Only checks and starts the routine. While the player is in a room the call is dropped and the
// failure callback does not run.
void LobbyController::ConnectAndJoinRoom(const std::string& roomName, const std::string& roomRegion,
                                         std::function<void()> inOnJoinRoomFailed) {
    if (engine::RoomService::Get().InRoom()) {
        engine::LogError("INVITE: Already in room");
        return;
    }
    LobbyController* controller = Instance();
    if (!controller) {
        engine::LogError("No lobby controller in the scene to join " + roomName);
        return;
    }
    controller->StartRoutine(
        controller->ConnectAndJoinRoutine(roomName, roomRegion, std::move(inOnJoinRoomFailed)));
}

void LobbyController::ConnectAndCreateRoom(const std::string& roomName) {
    LobbyController* controller = Instance();
    if (!controller) {
        engine::LogError("No lobby controller in the scene to host " + roomName);
        return;
    }
    controller->StartRoutine(controller->ConnectAndCreateRoutine(roomName));
}

// The room name serves only to find the save slot: "ID12345603" means slot 3. The room itself is
// made by OnJoinedLobby, which builds the name again from the slot in play.
engine::Routine LobbyController::ConnectAndCreateRoutine(std::string roomName) {
    const int32_t slot = GetSaveSlotIndexFromRoomName(roomName);
    if (slot < 0) {
        engine::LogError("No save slot in the room name " + roomName);
        co_return;
    }
    // The scene may still be loading, and the steps below use these managers, so wait until all
    // three exist.
    co_await engine::WaitUntil([] {
        return Torvane::GameManager::Instance() && SaveLoadManager::Instance() && BaseUIManager::Instance();
    });
    // The right game is already running, so connecting is enough and the world need not be loaded
    // again.
    if (InGame() && SaveLoadManager::CurrentSaveSlot() == slot) {
        Connect("");
        co_return;
    }
    Torvane::GameManager::Instance()->DropToMainMenu();
    co_await engine::WaitForSeconds(1.0f);
    // The interface is fetched anew after the wait, since the scene it belonged to may have
    // changed in that second.
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) co_return;
    if (ui->MainMenuWindow) ui->MainMenuWindow->CloseWindow();
    if (ui->SelectSlotWindow) ui->SelectSlotWindow->ContinueButtonAction(slot).Forget();
    Connect("");
}

engine::Routine LobbyController::ConnectAndJoinRoutine(std::string roomName, std::string roomRegion,
                                                       std::function<void()> onFailed) {
    co_await engine::WaitForSeconds(1.0f);
    co_await engine::WaitUntil([] { return Torvane::GameManager::Instance() && BaseUIManager::Instance(); });
    // Leave the current game before connecting: OnJoinedLobby creates the own slot's room while in
    // a game, which would compete with the room to join.
    Torvane::GameManager::Instance()->DropToMainMenu();
    Connect(roomRegion);
    // Tests for the lobby every tenth of a second. Counting from 300 down to 0 gives 301 waits,
    // about 30 seconds, before the routine gives up.
    for (int countdown = 300; !engine::RoomService::Get().InLobby(); --countdown) {
        if (countdown < 0) co_return;
        co_await engine::WaitForSeconds(0.1f);
    }
    if (!onFailed)
        onFailed = [roomName] {
            engine::LogWarning("The game " + roomName + " is offline");
            if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->GameIsOfflineWindow)
                ui->GameIsOfflineWindow->Init(roomName);
        };
    JoinRoom(roomName, std::move(onFailed));
}

void LobbyController::OnJoinRoomFailed(int16_t code, const std::string& message) {
    if (Instance() != this) return;
    engine::LogWarning("Joining the room failed (" + std::to_string(code) + "): " + message);
    // Taken out before it runs, so a callback that starts another JoinRoom keeps the new callback
    // it stored.
    if (auto failed = std::exchange(LobbyState::Get().onJoinRoomFailed, {})) failed();
}

void LobbyController::OnCreateRoomFailed(int16_t code, const std::string& message) {
    engine::LogError("OnCreateRoomFailed, returnCode:" + std::to_string(code) + ", message:" + message);
}

// The name goes in before the flag, because OnJoinedLobby throws when the flag is set and the name
// is empty.
void LobbyController::NewGameIsOnline(const std::string& roomName) {
    LobbyState::Get().newGameRoomName = roomName;
    SetIsNewGameOnline(true);
}

const std::string& LobbyController::NewGameRoomName() {
    return LobbyState::Get().newGameRoomName;
}

const std::string& LobbyController::LastRoomName() {
    return LobbyState::Get().lastRoomName;
}

bool LobbyController::TryReconnect() {
    return LobbyState::Get().tryReconnect;
}

void LobbyController::SetTryReconnect(bool value) {
    LobbyState::Get().tryReconnect = value;
}

// Does the bookkeeping that OnJoinedRoom leaves out when it returns early in the cutscene: last
// room, region and the reconnect flag. The waiting join event is dropped here without being run.
void LobbyController::OnJoinedRoomFromCutscene() {
    LobbyState& state = LobbyState::Get();
    engine::RoomService& service = engine::RoomService::Get();
    // A guest plays in the master's world, so the buildings of the own save must go.
    if (service.InRoom() && !service.IsMasterClient())
        if (SaveLoadManager* save = SaveLoadManager::Instance()) save->DespawnAllBuildings();
    state.onJoinedRoomEvent = {};
    if (const engine::Room* room = service.currentRoom()) state.lastRoomName = room->name();
    state.lastRoomRegion = service.currentRegion();
    state.tryReconnect = true;
    UnlockPlayWithFriends();
}

// Only the master writes, so a guest's call changes nothing. The default lobby marks a co-op room,
// which gets "IsCreative"; other rooms get "PvPMode". These names are also used by the room
// options and the PvP searches, so change them together.
void LobbyController::SetRoomCustomProperties() {
    engine::RoomService& service = engine::RoomService::Get();
    const engine::Room* room = service.currentRoom();
    if (!room || !service.IsMasterClient()) return;
    const std::string version = engine::App::Current().application().version;
    engine::Properties properties{{"Platform", engine::NetValue(static_cast<int32_t>(CurrentPlatform))},
                                  {"AppVersion", engine::NetValue(version)}};
    if (room->isDefaultLobby()) {
        const Torvane::GameManager* game = Torvane::GameManager::Instance();
        properties.emplace("IsCreative", engine::NetValue(game && game->IsCreativeMode));
    } else {
        properties.emplace("PvPMode", engine::NetValue(static_cast<int32_t>(CurrentPvPMode())));
    }
    service.SetRoomProperties(properties);
}

bool LobbyController::IsPlatformMatches() {
    const engine::NetValue* value = RoomProperty("Platform");
    // A missing property passes, so a room whose master has not yet written it is not refused; a
    // value of the wrong type is.
    if (!value) return true;
    const int32_t* platform = value->As<int32_t>();
    if (!platform) return false;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // Co-op and PvP have separate remote switches, both off by default. With crossplay on, the
    // room must be of Android or iOS, whatever the own platform; with it off, the platforms must
    // be equal.
    const bool crossplay = room && room->isDefaultLobby()
                               ? RemoteConfig::GetBool("is_crossplay_available", false)
                               : RemoteConfig::GetBool("is_crossplay_available_pvp", false);
    if (crossplay)
        return *platform == static_cast<int32_t>(RoomPlatform::ANDROID) ||
               *platform == static_cast<int32_t>(RoomPlatform::IOS);
    return *platform == static_cast<int32_t>(CurrentPlatform);
}

// Follows the same rule as the platform check: a missing version passes, while one that is not
// text fails.
bool LobbyController::IsVersionMatches() {
    const engine::NetValue* value = RoomProperty("AppVersion");
    if (!value) return true;
    const std::string* version = value->As<std::string>();
    return version && IsVersionMatchesWithApplicationVersion(*version);
}

bool LobbyController::IsVersionMatchesWithApplicationVersion(const std::string& appVersion) {
    if (appVersion.empty()) return false;
    const std::string ownMajor = MajorVersion(engine::App::Current().application().version);
    const std::string roomMajor = MajorVersion(appVersion);
    int own = 0;
    int other = 0;
    if (!ReadInt(ownMajor, own) || !ReadInt(roomMajor, other)) {
        engine::LogError("Can't parse app version " + ownMajor + " " + roomMajor);
        return false;
    }
    // Equal versions are settled before the remote value is read, so they match even when it is
    // broken or leaves them out.
    if (own == other) return true;
    const auto groups = CompatibleVersions();
    return std::any_of(groups.begin(), groups.end(), [&](const std::vector<int>& group) {
        return std::find(group.begin(), group.end(), own) != group.end() &&
               std::find(group.begin(), group.end(), other) != group.end();
    });
}

// The order matters: the master's properties are written first, then both checks run, and only a
// room that passes spawns the player and is remembered. A refused room therefore never becomes the
// last room to reconnect to.
void LobbyController::OnJoinedRoom() {
    if (Instance() != this) return;
    LobbyState& state = LobbyState::Get();
    engine::RoomService& service = engine::RoomService::Get();
    const engine::Room* room = service.currentRoom();
    if (!room) return;
    RefreshFacts();
    engine::LogInfo("Joined the room " + room->name() + (service.IsMasterClient() ? " as its master" : "") +
                    " with " + std::to_string(room->playerCount()) + " players");
    SetRoomCustomProperties();
    if (!IsPlatformMatches()) {
        engine::LogWarning("The room " + room->name() + " is of another platform");
        // The flag outlives the disconnect in the shared state, where the reason can still be read
        // afterwards; the version check below does the same.
        state.showPlatformConnectionError = true;
        Disconnect(true, false);
        return;
    }
    if (!IsVersionMatches()) {
        engine::LogWarning("The room " + room->name() + " runs an incompatible version");
        state.showAppVersionConnectionError = true;
        Disconnect(true, false);
        return;
    }
    // The player cannot be spawned during the cutscene, so only this mark is left and the rest of
    // the join is skipped.
    if (IsInCutScene()) {
        state.fromCutscene = true;
        return;
    }
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (IsInSurvivalScene() && game && game->introCutscene && game->introCutscene->gameObject().activeSelf())
        game->introCutscene->gameObject().SetActive(false);
    // A co-op room puts the player into the world at once; in a PvP room this step only opens the
    // party screen for a guest.
    if (room->isDefaultLobby()) {
        PlayerSpawn();
        ChatManager::CreateInCoopRoom();
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->ServerList && !service.IsMasterClient())
            ui->ServerList->AddPlayedRoom(*room);
    } else {
        OnJoinedToPvP();
    }
    // The event is meant for a single join: it is emptied before it runs, after the player is in
    // place, so the next join does not repeat it.
    if (auto joined = std::exchange(state.onJoinedRoomEvent, {})) joined();
    state.lastRoomName = room->name();
    state.lastRoomRegion = service.currentRegion();
    state.tryReconnect = true;
    state.onJoinRoomCustom.Raise();
    UnlockPlayWithFriends();
}

void LobbyController::PlayerSpawn() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        // The tutorial gives way to online play, and its floor limit is lifted before the player
        // is spawned.
        tutorial->SetTutorialStage(-1);
        tutorial->ToggleTutorialLimitFloor(false);
    }
    if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->Spawn();
    PlayerActivate();
    // What follows concerns the co-op world, which is loaded from the master's save; other rooms
    // are done here.
    if (!IsDefaultRoom()) return;
    SaveLoadManager* save = SaveLoadManager::Instance();
    Player* player = Player::Instance();
    // The master brings the world. Off the island the current game is loaded again, now inside the
    // room; on the island only the player moves back to the remembered position.
    if (IsMasterClient()) {
        if (!IsIslandScene()) {
            if (save) save->ReloadCurrentGame().Forget();
        } else if (player && player->fpsController) {
            player->fpsController->WarpToPosition(lastLocalPlayerPosition_);
        }
        return;
    }
    // A guest cannot act until the room's data is here; off the island, EnableGuestWhenDataArrives
    // gives control back.
    if (player) player->SetControlActive(false);
    if (!IsIslandScene()) {
        if (save) save->DespawnAllBuildings();
        StartRoutine(EnableGuestWhenDataArrives());
    }
}

engine::Routine LobbyController::EnableGuestWhenDataArrives() {
    co_await engine::WaitUntil([] {
        const Player* player = Player::Instance();
        // A player that is gone ends the wait too, so the routine does not hang on it. A player
        // without its AdditionalRPCs yet keeps waiting.
        return !player || (player->AdditionalRPCs && player->AdditionalRPCs->PlayerDataHaveBeenReceived);
    });
    if (Player* player = Player::Instance()) {
        player->SetControlActive(true);
        engine::LogInfo("The room's world and this player's record arrived");
    }
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetMenuCameraRigEnabled(false);
}

void LobbyController::PlayerActivate() {
    lobby::ActivateLocalPlayer();
}

// Shared by the co-op join and SpawnPvPPlayer, both of which spawn the player first. Windows are
// closed even when there is no game manager; the steps that start play need one.
void lobby::ActivateLocalPlayer() {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) {
        if (ui->MainMenuWindow && ui->MainMenuWindow->isOpen()) ui->MainMenuWindow->CloseWindow();
        // The pause window is left through its continue button and not by closing it, so that the
        // button's own steps run as well.
        if (ui->PauseWindow && ui->PauseWindow->isOpen()) ui->PauseWindow->Button_Continue();
        CloseInGameWindows(*ui);
    }
    if (!game) return;
    game->SetMenuCameraRigEnabled(false);
    game->StartPlayingLocalPlayer(true);
    if (ui) {
        // Both windows depend on the player's level, so they are synced only after the local
        // player has started playing.
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    }
}
