/*
 * Creates, finds and joins PvP rooms, and keeps a running match alive when its room gets a new
 * master. Match rooms are reached by a random join on the own platform or by a crossplay search
 * through the kept room list; party rooms are joined or created by name. The chosen mode and PvP
 * flag live in LobbyState, where the connection and room code reads them, so they must be set
 * before connecting or creating. A failed random join returns through RandomJoinFailures, while a
 * failed crossplay join returns through LobbyState's onJoinRoomFailed. On a master change the
 * match is saved first, and the new master makes it again once the old object is gone.
 */
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/network/LobbyState.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"

bool LobbyController::IsPvPMode() {
    return LobbyState::Get().isPvPMode;
}

// Set this before connecting: OnConnectedToMaster reads the flag once to choose which lobby to
// join.
void LobbyController::SetIsPvPMode(bool value) {
    LobbyState::Get().isPvPMode = value;
}

PvPMode LobbyController::CurrentPvPMode() {
    return LobbyState::Get().currentPvPMode;
}

// SetRoomCustomProperties writes this mode into a PvP room as "PvPMode", the property that both
// searches for a match room compare.
void LobbyController::SetCurrentPvPMode(PvPMode mode) {
    LobbyState::Get().currentPvPMode = mode;
}

// Acts only for a guest of a party room; the master and players of match rooms keep the screens
// they have.
void LobbyController::OnJoinedToPvP() {
    if (!IsPartyRoom() || engine::RoomService::Get().IsMasterClient()) return;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->MainMenuWindow)
        ui->MainMenuWindow->CloseWindow();
    if (PvPManagerUI* screen = GetPvPManagerUI()) screen->InitJoinParty();
}

namespace {

// The match's new object on the new master, once the old one is gone, with the saved state.
engine::Routine HandOverSequence(PvPGameMode::HandOver saved) {
    const auto live = [] {
        const PvPGameMode* match = PvPGameMode::Instance();
        return match && match->gameObject().activeInHierarchy();
    };
    // The old object may still be live when the master changes. Waiting until it is gone or
    // inactive keeps two matches from running side by side and makes sure Instance() no longer
    // answers the old one.
    co_await engine::WaitUntil([live] { return !live(); });
    engine::SceneObject* made = engine::RoomService::Get().Instantiate(
        PvPGameMode::kTemplate, engine::Vector3(0.0f), engine::kIdentityRotation, 0, saved.instantiationData);
    PvPGameMode* match = made ? made->GetComponent<PvPGameMode>() : nullptr;
    if (!match) {
        engine::LogError("The PvP match could not be made again on the new master");
        co_return;
    }
    match->Load(saved);
    // HandOverMatch switched clearing off on the old object for the change; the new match has it
    // switched on once its state is loaded.
    match->ClearWhenDisabled = true;
}

// The user hash and a number from 0 to 2147483646 make a clash unlikely: prefix "P", hash 123 and
// number 45 give "P123_45".
std::string RandomRoomName(const std::string& prefix) {
    std::random_device seed;
    std::uniform_int_distribution<int32_t> number(0, 2147483646);
    return prefix + LobbyController::UserHash() + "_" + std::to_string(number(seed));
}

// lobbyKeys names the properties the lobby's room list shows. A key left out here is missing from
// the listed room, and the crossplay search passes over a room that lacks one of its three.
engine::RoomOptions PvPOptions(uint8_t players, bool visible, std::vector<std::string> lobbyKeys) {
    engine::RoomOptions options;
    options.maxPlayers = players;
    options.isOpen = true;
    options.isVisible = visible;
    options.publishUserId = true;
    options.customRoomPropertiesForLobby = std::move(lobbyKeys);
    return options;
}

}  // namespace

void lobby::HandOverMatch(bool localIsNewMaster) {
    PvPGameMode* match = PvPGameMode::Instance();
    if (!match || !match->gameObject().activeInHierarchy()) return;
    engine::LogInfo("The PvP match gets a new master");
    // This comes before the check for a finished match, so the new master respawns the additional
    // objects even when there is no match left to carry on.
    if (localIsNewMaster)
        if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->RespawnAdditionalObjects();
    if (match->isMatchOver) return;
    // Must happen before the old object goes, or its disabling would clear the match that is being
    // handed over.
    match->ClearWhenDisabled = false;
    if (!localIsNewMaster) {
        // The other players keep their own saved copy for the match object that the new master
        // will make.
        PvPGameMode::ExpectHandOver(match->Save());
        return;
    }
    // Save() runs now, while the old match still exists; the routine only starts the new object
    // later.
    if (LobbyController* controller = LobbyController::Instance())
        controller->StartRoutine(HandOverSequence(match->Save()));
}

// A random join's failure reaches the caller's callback once.
class RandomJoinFailures final : public engine::RoomCallbacks {
public:
    // The service holds this object's address from here until the destructor, which is why copying
    // is forbidden.
    RandomJoinFailures() { engine::RoomService::Get().AddCallbackTarget(*this); }
    ~RandomJoinFailures() override { engine::RoomService::Get().RemoveCallbackTarget(*this); }
    RandomJoinFailures(const RandomJoinFailures&) = delete;
    RandomJoinFailures& operator=(const RandomJoinFailures&) = delete;

    std::function<void()> pending;

    void OnJoinRandomFailed(int16_t code, const std::string& message) override {
        engine::LogWarning("Joining a random room failed (" + std::to_string(code) + "): " + message);
        // The callback is taken out before it runs, so it can start another random join and store
        // a new one without losing it.
        if (auto failed = std::exchange(pending, {})) failed();
    }
};

engine::RoomOptions lobby::PvPRoomOptions() {
    return PvPOptions(MaxPlayersPvP, true, {"Platform", "AppVersion", "PvPMode"});
}

engine::RoomOptions lobby::PvPPartyRoomOptions() {
    return PvPOptions(MaxPlayersPvPParty, false, {"Platform", "AppVersion"});
}

// Without a name the room must be new, hence CreateRoom with a random name; with one, the first
// member to arrive creates the room and later ones join it.
void lobby::CreateRoomPvPParty(const std::string& roomName) {
    engine::RoomService& rooms = engine::RoomService::Get();
    if (roomName.empty()) {
        rooms.CreateRoom(RandomRoomName(LobbyController::PVP_PARTY_ROOM_NAME), PvPPartyRoomOptions(),
                         LobbyController::PVP_LOBBY_NAME);
        return;
    }
    rooms.JoinOrCreateRoom(roomName, PvPPartyRoomOptions(), LobbyController::PVP_LOBBY_NAME);
}

void lobby::CreateRoomPvP(PvPMode mode, const std::vector<std::string>& expectedUsers) {
    // The mode is stored before the request, so it is in place when the new master writes the
    // room's properties.
    LobbyController::SetCurrentPvPMode(mode);
    const std::string name = RandomRoomName(engine::EnumName(mode));
    engine::LogInfo("Creating the PvP room " + name);
    engine::RoomService::Get().CreateRoom(name, PvPRoomOptions(), LobbyController::PVP_LOBBY_NAME,
                                          expectedUsers);
}

// There is one pending callback for the whole application: a new call replaces one that has not
// run yet.
void lobby::JoinRandomRoomPvP(PvPMode inPvPMode, const std::vector<std::string>& expectedUsers,
                              std::function<void()> inOnJoinRandomFailed) {
    std::function<void()>& pending = engine::AppStatic<RandomJoinFailures>::Get().pending;
    pending = std::move(inOnJoinRandomFailed);
    engine::RandomJoinRequest request;
    request.lobby = LobbyController::PVP_LOBBY_NAME;
    request.expectedProperties = {
        {"Platform", engine::NetValue(static_cast<int32_t>(LobbyController::CurrentPlatform))},
        {"AppVersion", engine::NetValue(engine::App::Current().application().version)},
        {"PvPMode", engine::NetValue::FromEnum(inPvPMode)}};
    request.expectedUsers = expectedUsers;
    if (engine::RoomService::Get().JoinRandomRoom(request)) return;
    // A request that is refused at once fails here and not through the service, so the caller
    // hears of it either way.
    if (auto failed = std::exchange(pending, {})) failed();
}

void lobby::TryJoinRandomRoomPvPCrossplay(PvPMode inPvPMode, const std::vector<std::string>& expectedUsers,
                                          std::function<void()> inOnJoinRandomFailed) {
    const auto fail = [&] {
        if (inOnJoinRandomFailed) inOnJoinRandomFailed();
    };
    // A room counts only when all three properties are present and of the expected type. Android
    // and iOS rooms both pass, whatever the own platform is.
    const auto compatible = [&](const engine::RoomInfo& room) {
        const auto property = [&](const char* key) -> const engine::NetValue* {
            const auto found = room.customProperties.find(key);
            return found == room.customProperties.end() ? nullptr : &found->second;
        };
        const auto* mode = property("PvPMode");
        const auto* version = property("AppVersion");
        const auto* platform = property("Platform");
        if (!mode || !version || !platform) return false;
        const auto* modeValue = mode->As<int32_t>();
        const auto* versionText = version->As<std::string>();
        const auto* platformValue = platform->As<int32_t>();
        return modeValue && *modeValue == static_cast<int32_t>(inPvPMode) && versionText &&
               LobbyController::IsVersionMatchesWithApplicationVersion(*versionText) && platformValue &&
               (*platformValue == static_cast<int32_t>(LobbyController::RoomPlatform::ANDROID) ||
                *platformValue == static_cast<int32_t>(LobbyController::RoomPlatform::IOS));
    };
    const auto& rooms = LobbyController::OnlineRooms();
    // The kept list puts the rooms of the latest update first, so the first match tends to be a
    // recently reported one.
    const auto room = std::find_if(rooms.begin(), rooms.end(), compatible);
    if (room == rooms.end()) {
        fail();
        return;
    }
    if (engine::RoomService::Get().JoinRoom(room->name, expectedUsers)) {
        // The callback moves into the shared state only when the request was accepted;
        // OnJoinRoomFailed then runs it. A refused request leaves it here for fail().
        LobbyState::Get().onJoinRoomFailed = std::move(inOnJoinRandomFailed);
        return;
    }
    fail();
}

void lobby::SpawnPvPPlayer() {
    if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->Spawn();
    ActivateLocalPlayer();
}

// Reuses a screen already in the scene and otherwise makes one, under the interface's canvas when
// there is one. The answer can be null, with an error logged, so callers check it.
PvPManagerUI* LobbyController::GetPvPManagerUI() {
    if (PvPManagerUI* screen = engine::FindObjectOfType<PvPManagerUI>(true)) return screen;
    engine::Transform* canvas = nullptr;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->UICanvas)
        canvas = &ui->UICanvas->transform();
    engine::SceneObject* made =
        engine::App::Current().templates().Instantiate(PvPManagerUI::kTemplate, canvas);
    PvPManagerUI* screen = made ? made->GetComponent<PvPManagerUI>() : nullptr;
    if (!screen) engine::LogError("No PvP lobby screen can be made from 'PvPManagerUI'");
    return screen;
}
