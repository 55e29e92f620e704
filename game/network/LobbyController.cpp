#include "game/network/LobbyController.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteForms.hpp"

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
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override {
        entered.Raise(player);
        SendIslandToNewPlayer(player);
    }

private:
    // On the master while the group is on an island: the newcomer follows it there.
    static void SendIslandToNewPlayer(const engine::RoomPlayer& player) {
        const Torvane::GameManager* game = Torvane::GameManager::Instance();
        IslandManager* islands = IslandManager::Instance();
        if (!LobbyController::IsMasterClient() || !islands) return;
        if ((game && game->IsIsland) || LobbyController::IsIslandScene())
            islands->SendIslandDataWhenReady(player);
    }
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
    bool tryReconnect = true;
    std::string newGameRoomName;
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

void LobbyController::Init() {
    engine::RoomService::Get().customTypes().Register<IslandRouteListData>(
        island_route::kNetworkTypeCode, &island_route::Serialize, &island_route::Deserialize);
    PlayerEnteredRoom();
}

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

namespace {

// Two digits, a negative number as its sign and two digits.
std::string TwoDigits(int32_t value) {
    const int32_t magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

const std::vector<std::string>& LobbyController::Regions() {
    static const std::vector<std::string> kRegions = {"eu", "us", "asia"};
    return kRegions;
}

std::string LobbyController::UserHash() {
    return engine::App::Current().application().deviceUniqueIdentifier;
}

std::string LobbyController::GetRoomName(int32_t slot) {
    return "ID" + UserHash() + TwoDigits(slot);
}

std::string LobbyController::GetInviteID(const std::string& userHash, int32_t slot,
                                         const std::string& region) {
    const auto& regions = Regions();
    const auto found = std::find(regions.begin(), regions.end(), region);
    const int32_t index = found == regions.end() ? -1 : static_cast<int32_t>(found - regions.begin());
    return "ID" + userHash + TwoDigits(slot) + TwoDigits(index);
}

engine::Task<std::string> LobbyController::GetBestRegionAsync() {
    co_return Regions().front();
}

void LobbyController::NewGameIsOnline(const std::string& roomName) {
    State().newGameRoomName = roomName;
    SetIsNewGameOnline(true);
}

const std::string& LobbyController::NewGameRoomName() {
    return State().newGameRoomName;
}

void LobbyController::Connect(const std::string& region) {
    engine::LogInfo("Connecting to the room service" + (region.empty() ? std::string() : " in " + region));
}

void LobbyController::ShareInviteToRoom(const std::string& roomName, const std::string& region) {
    engine::App::Current().application().ShareText("driftwood://join?room=" + roomName + "&region=" + region);
}

bool LobbyController::TryReconnect() {
    return State().tryReconnect;
}

void LobbyController::SetTryReconnect(bool value) {
    State().tryReconnect = value;
}
