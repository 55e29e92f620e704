#include "game/network/LobbyController.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"

namespace {

// Hands the room service's entry reports on to the lobby's event. Made after the app's room
// service, so it goes first and can leave the service's listeners.
class EntryReports final : public engine::RoomCallbacks {
public:
    EntryReports() { engine::RoomService::Get().AddCallbackTarget(*this); }
    ~EntryReports() override { engine::RoomService::Get().RemoveCallbackTarget(*this); }
    EntryReports(const EntryReports&) = delete;
    EntryReports& operator=(const EntryReports&) = delete;

    engine::Event<engine::RoomPlayer> entered;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override { entered.Raise(player); }
};

struct LobbyState {
    LobbyController::RoomFacts room;
    bool fromCutscene = false;
    bool isNewGameOnline = false;
    bool dontUpdateCurrentSceneInProperties = false;
    bool travelling = false;
    bool wasInRoom = false;
    bool wasMasterClient = false;
    bool wasInPvP = false;
};

LobbyState& State() {
    return engine::AppStatic<LobbyState>::Get();
}

// While in a room its facts are the "was" flags.
LobbyState& RoomFlags() {
    LobbyState& state = State();
    if (LobbyController::InRoom()) {
        state.wasInRoom = true;
        state.wasMasterClient = LobbyController::IsMasterClient();
        state.wasInPvP = LobbyController::IsPvPRoom();
    }
    return state;
}

std::string ActiveSceneName() {
    return engine::App::Current().scenes().GetActiveScene().name();
}

}  // namespace

engine::Event<engine::RoomPlayer>& LobbyController::PlayerEnteredRoom() {
    engine::RoomService::Get();
    return engine::AppStatic<EntryReports>::Get().entered;
}

LobbyController::RoomFacts& LobbyController::room() {
    return State().room;
}

bool LobbyController::FromCutscene() {
    return State().fromCutscene;
}
void LobbyController::SetFromCutscene(bool value) {
    State().fromCutscene = value;
}
bool LobbyController::IsNewGameOnline() {
    return State().isNewGameOnline;
}
void LobbyController::SetIsNewGameOnline(bool value) {
    State().isNewGameOnline = value;
}
bool LobbyController::DontUpdateCurrentSceneInProperties() {
    return State().dontUpdateCurrentSceneInProperties;
}
void LobbyController::SetDontUpdateCurrentSceneInProperties(bool value) {
    State().dontUpdateCurrentSceneInProperties = value;
}
bool LobbyController::isTravelling() {
    return State().travelling;
}
void LobbyController::SetTravelling(bool travelling) {
    State().travelling = travelling;
}

bool LobbyController::WasInRoom() {
    return RoomFlags().wasInRoom;
}
bool LobbyController::WasMasterClient() {
    return RoomFlags().wasMasterClient;
}
bool LobbyController::WasInPvP() {
    return RoomFlags().wasInPvP;
}

bool LobbyController::InRoom() {
    return NetworkRoomPresence::InRoom();
}
bool LobbyController::IsMasterClient() {
    return !InRoom() || room().isMasterClient;
}
bool LobbyController::IsPvPRoom() {
    return InRoom() && room().isPvPRoom;
}
bool LobbyController::IsDefaultRoom() {
    return InRoom() && room().isDefaultRoom;
}
bool LobbyController::HasInternet() {
    return engine::App::Current().application().internetReachability !=
           engine::NetworkReachability::NotReachable;
}

void LobbyController::Init() {}

void LobbyController::DestroyAllAsMaster() {
    if (!InRoom() || !IsMasterClient()) return;
    engine::RoomService& service = engine::RoomService::Get();
    if (service.InRoom()) service.DestroyAll();
}

void LobbyController::Disconnect(bool /*WithoutRecconect*/, bool /*inOnceBlockOnDisconnected*/) {
    if (!InRoom()) return;
    engine::LogInfo("Leaving the network room");
    NetworkRoomPresence::Get().inRoom = nullptr;
}

std::string LobbyController::GetCurrentSceneNameOnMaster() {
    return InRoom() ? room().currentSceneOnMaster : std::string();
}

bool LobbyController::IsAllPlayerLoadedSameScene() {
    if (!InRoom()) return true;
    const std::string active = ActiveSceneName();
    const auto& scenes = room().playersSceneNames;
    return std::all_of(scenes.begin(), scenes.end(),
                       [&](const std::string& scene) { return scene == active; });
}

bool LobbyController::IsIslandScene() {
    std::string name = ActiveSceneName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("island") != std::string::npos;
}

void LobbyController::OnJoinedRoomFromCutscene() {
    engine::LogInfo("Joined the room from the intro");
}
