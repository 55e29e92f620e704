/*
 * Answers questions about the current room, the regions and the active scene, and sets up the room
 * service for the game. RefreshFacts copies the service's room into the facts kept in LobbyState,
 * and the room queries combine those facts with InRoom, because they stay in place after the room
 * is gone. Init registers the network value types, installs the in-room check, loads the regions
 * and starts the entry reports. Scene agreement between players rests on a published scene index
 * that is compared with the local one.
 */
#include "game/network/LobbyController.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyState.hpp"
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
    // A copy would skip the registration in the constructor and still run the removal in its
    // destructor, so copying is ruled out.
    EntryReports(const EntryReports&) = delete;
    EntryReports& operator=(const EntryReports&) = delete;

    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override {
        // The event's listeners run before the island data is requested for the newcomer.
        LobbyState::Get().playerEnteredRoom.Raise(player);
        SendIslandToNewPlayer(player);
    }

private:
    // On the master while the group is on an island: the newcomer follows it there.
    static void SendIslandToNewPlayer(const engine::RoomPlayer& player) {
        const Torvane::GameManager* game = Torvane::GameManager::Instance();
        IslandManager* islands = IslandManager::Instance();
        if (!LobbyController::IsMasterClient() || !islands) return;
        // Either sign is enough. Without a game manager the scene's name alone decides, so a
        // missing one does not stop the send.
        if ((game && game->IsIsland) || LobbyController::IsIslandScene())
            islands->SendIslandDataWhenReady(player);
    }
};

// While in a room its facts are the "was" flags.
LobbyState& RoomFlags() {
    // The flags are refreshed by reading them, and outside a room they are left as the last read
    // found them. A guest who read them in a room still gets false from WasMasterClient after
    // leaving, although IsMasterClient then answers true. A role change that nobody reads before
    // the room is left goes unrecorded.
    LobbyState& state = LobbyState::Get();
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

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

namespace lobby {

// The caller picks the text by a pointer to the manager's string member, so the text is read only
// once a manager is known to exist. Without one the call does nothing.
void ShowNotification(std::string NotificationsManager::*which) {
    if (NotificationsManager* notifications = NotificationsManager::Instance())
        notifications->ShowNotification(notifications->*which, NotificationsManager::kNotificationSeconds);
}

std::string SceneOnMaster(const engine::Room& room) {
    const auto scene = room.customProperties().find(LobbyController::CurrentSceneProperty);
    // A room without the property, or with one that yields no string, gives an empty name instead
    // of an error.
    const std::string* name =
        scene == room.customProperties().end() ? nullptr : scene->second.As<std::string>();
    return name ? *name : std::string();
}

}  // namespace lobby

LobbyController* LobbyController::Instance() {
    LobbyState& state = LobbyState::Get();
    if (!state.instance) {
        LobbyController* found = engine::FindObjectOfType<LobbyController>();
        // An empty result is stored as well, so in a scene without a controller the next call
        // searches again, and one that appears later is found.
        state.instance = found ? engine::Ref<LobbyController>(*found) : engine::Ref<LobbyController>();
    }
    return state.instance.get();
}

LobbyController::RoomFacts& LobbyController::room() {
    return LobbyState::Get().room;
}

void LobbyController::RefreshFacts() {
    const engine::RoomService& service = engine::RoomService::Get();
    const engine::Room* current = service.currentRoom();
    // Without a current room the old facts stay as they are. Readers therefore have to test InRoom
    // before trusting them.
    if (!current) return;
    RoomFacts& facts = room();
    facts.isMasterClient = service.IsMasterClient();
    facts.isDefaultRoom = current->isDefaultLobby();
    facts.isPvPRoom = current->lobby() == PVP_LOBBY_NAME;
    facts.currentSceneOnMaster = lobby::SceneOnMaster(*current);
    facts.automaticallySyncScene = service.automaticallySyncScene();
}

bool LobbyController::FromCutscene() {
    return LobbyState::Get().fromCutscene;
}
void LobbyController::SetFromCutscene(bool value) {
    LobbyState::Get().fromCutscene = value;
}
bool LobbyController::IsNewGameOnline() {
    return LobbyState::Get().isNewGameOnline;
}
void LobbyController::SetIsNewGameOnline(bool value) {
    LobbyState::Get().isNewGameOnline = value;
}
bool LobbyController::DontUpdateCurrentSceneInProperties() {
    return LobbyState::Get().dontUpdateCurrentSceneInProperties;
}
void LobbyController::SetDontUpdateCurrentSceneInProperties(bool value) {
    LobbyState::Get().dontUpdateCurrentSceneInProperties = value;
}
bool LobbyController::PreventDisconnectTimeout() {
    return LobbyState::Get().preventDisconnectTimeout;
}
void LobbyController::SetPreventDisconnectTimeout(bool value) {
    LobbyState::Get().preventDisconnectTimeout = value;
}
bool LobbyController::isTravelling() {
    return LobbyState::Get().travelling;
}
void LobbyController::SetTravelling(bool travelling) {
    LobbyState::Get().travelling = travelling;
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
    // Outside a room the app counts as its own master, so code reserved for the master also runs
    // in single play. Code that needs a real room must test InRoom as well.
    return !InRoom() || room().isMasterClient;
}
bool LobbyController::IsPvPRoom() {
    // The InRoom test keeps the fact of a room already left from answering for the present.
    return InRoom() && room().isPvPRoom;
}
bool LobbyController::IsDefaultRoom() {
    return InRoom() && room().isDefaultRoom;
}
bool LobbyController::IsPartyRoom() {
    const engine::Room* current = engine::RoomService::Get().currentRoom();
    // rfind with position 0 can match only at the start of the name: "PARTY12" is a party room,
    // "MYPARTY" is not.
    return InRoom() && current && current->name().rfind(PVP_PARTY_ROOM_NAME, 0) == 0;
}
bool LobbyController::InGame() {
    using Torvane::GameState;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game) return false;
    const GameState state = game->gameState();
    // The states are listed by exclusion, so a state added to GameState counts as playing until it
    // is named here.
    return state != GameState::None && state != GameState::MainMenu && state != GameState::DialogWindow &&
           state != GameState::NewGameConfig && state != GameState::SelectSlotSave;
}
bool LobbyController::HasInternet() {
    return engine::App::Current().application().internetReachability !=
           engine::NetworkReachability::NotReachable;
}

void LobbyController::Init() {
    engine::RoomService& service = engine::RoomService::Get();
    // Each type is registered under its own code with a matching pair of functions. The codes and
    // byte layouts have to agree between all players of a room, or the receiver cannot rebuild the
    // value.
    service.customTypes().Register<IslandRouteListData>(island_route::kNetworkTypeCode,
                                                        &island_route::Serialize, &island_route::Deserialize);
    service.customTypes().Register<SkinModel>(
        color_wire::kSkinModelCode, [](const SkinModel& model) { return color_wire::Serialize(model); },
        &color_wire::DeserializeSkinModel);
    service.customTypes().Register<ColorSkinModel>(
        color_wire::kColorSkinModelCode,
        [](const ColorSkinModel& model) { return color_wire::Serialize(model); },
        &color_wire::DeserializeColorSkinModel);
    service.customTypes().Register<engine::Color>(color_wire::kColorCode, &ColorNetModel::Serialize,
                                                  &ColorNetModel::Deserialize);
    service.SetSendRate(10);
    NetworkRoomPresence& presence = NetworkRoomPresence::Get();
    // A check that is already installed is kept, so one set before Init wins over the room
    // service's answer.
    if (!presence.inRoom) presence.inRoom = [] { return engine::RoomService::Get().InRoom(); };
    LoadAllRegions();
    // Called for its side effect: it creates the entry reports, and the returned event is not
    // needed here.
    PlayerEnteredRoom();
}

void LobbyController::DestroyAllAsMaster() {
    // IsMasterClient is true outside rooms too, so InRoom has to be tested beside it.
    if (!InRoom() || !IsMasterClient()) return;
    engine::RoomService& service = engine::RoomService::Get();
    // InRoom above goes through the replaceable presence check. The service is asked itself before
    // it is told to destroy anything.
    if (service.InRoom()) service.DestroyAll();
}

const std::vector<std::string>& LobbyController::AllRegions() {
    return LobbyState::Get().allRegions;
}

void LobbyController::LoadAllRegions() {
    const std::string text = RemoteConfig::GetString("available_regions", "asia;eu;jp;ru;sa;tr;us;");
    std::vector<std::string> regions;
    size_t start = 0;
    while (start <= text.size()) {
        // A missing ";" gives npos, which is clamped to the text's length so that the last piece
        // is cut like the others. For "eu;jp" the pieces are 0 to 2 and 3 to 5, then start becomes
        // 6 and the loop ends. Empty pieces, such as the one after a closing ";", are skipped by
        // the next line.
        const size_t end = std::min(text.find(';', start), text.size());
        if (end > start) regions.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    LobbyState::Get().allRegions = regions;
    engine::RoomService& service = engine::RoomService::Get();
    service.SetRegionFilter(regions);
    const std::string summary = service.bestRegionSummary();
    // Only the part before the first ";" is the region. With no ";" the whole summary is taken,
    // and an empty summary ends the method with the filter already set.
    const std::string best = summary.substr(0, summary.find(';'));
    if (best.empty()) return;
    service.settings().fixedRegion = best;
    std::string code = best;
    std::erase_if(code, [](char c) { return c == '/' || c == '*'; });
    if (std::find(regions.begin(), regions.end(), code) == regions.end()) service.ResetBestRegionSummary();
}

std::string LobbyController::GetCurrentRegion() {
    std::string code = engine::RoomService::Get().currentRegion();
    std::erase_if(code, [](char c) { return c == '/' || c == '*'; });
    return code;
}

std::string LobbyController::GetCachedRegion() {
    engine::RoomService& service = engine::RoomService::Get();
    std::string region;
    if (!service.currentRegion().empty()) {
        region = service.currentRegion();
        service.settings().fixedRegion = region;
    } else {
        const std::string summary = service.bestRegionSummary();
        region = summary.substr(0, summary.find(';'));
        if (!region.empty()) service.settings().fixedRegion = region;
    }
    std::erase_if(region, [](char c) { return c == '/' || c == '*'; });
    return region.empty() ? "eu" : region;
}

engine::Task<std::string> LobbyController::GetBestRegionAsync() {
    // Nothing is awaited here; the task form lets callers co_await the answer.
    co_return GetCachedRegion();
}

int32_t LobbyController::SceneBuildIndex(const std::string& sceneName) {
    // A scene's position is the number players send each other, so reordering or inserting entries
    // changes its meaning for players whose table differs. "Boot" is 0, the survival scene 2, and
    // an unlisted name gives -1.
    static const char* const kScenes[] = {"Boot",
                                          Torvane::SceneController::SurvivalPreloadSceneName,
                                          Torvane::SceneController::SurvivalSceneName,
                                          Torvane::SceneController::IslandPreloadSceneName,
                                          Torvane::SceneController::IslandSceneName,
                                          Torvane::SceneController::CutsceneName};
    for (int32_t index = 0; index < static_cast<int32_t>(std::size(kScenes)); ++index)
        if (sceneName == kScenes[index]) return index;
    return -1;
}

void LobbyController::SetPlayerCurrentScene(int32_t sceneId) {
    engine::RoomService::Get().SetLocalPlayerProperties({{"CurrentScene", engine::NetValue(sceneId)}});
}

int32_t LobbyController::GetPlayerCurrentScene(const engine::RoomPlayer* player) {
    if (!player) return -1;
    const auto found = player->customProperties.find("CurrentScene");
    // A player who has not published a scene, or whose value is no int32_t, is reported as -1,
    // like a null player.
    const int32_t* scene = found == player->customProperties.end() ? nullptr : found->second.As<int32_t>();
    return scene ? *scene : -1;
}

bool LobbyController::IsAllPlayerLoadedSameScene() {
    if (!InRoom()) return true;
    const engine::Room* current = engine::RoomService::Get().currentRoom();
    if (!current) return true;
    // The local scene is looked up once and compared with each player's number. While it is a
    // listed scene, one player still at -1 keeps the result false.
    const int32_t active = SceneBuildIndex(ActiveSceneName());
    const auto& players = current->players();
    return std::all_of(players.begin(), players.end(),
                       [&](const auto& entry) { return GetPlayerCurrentScene(&entry.second) == active; });
}

std::string LobbyController::GetCurrentSceneNameOnMaster() {
    return InRoom() ? room().currentSceneOnMaster : std::string();
}

bool LobbyController::IsIslandScene() {
    return Lower(ActiveSceneName()).find("island") != std::string::npos;
}

bool LobbyController::IsInCutScene() {
    // Unlike the island and survival tests, this one is case-sensitive.
    return ActiveSceneName().find("Cut_Scene") != std::string::npos;
}

bool LobbyController::IsInSurvivalScene() {
    return Lower(ActiveSceneName()).find("survival") != std::string::npos;
}

void LobbyController::SetAutomaticallySyncScene(bool sync) {
    // The stored fact is written along with the service's setting, so readers see the change
    // without waiting for RefreshFacts.
    room().automaticallySyncScene = sync;
    engine::RoomService::Get().SetAutomaticallySyncScene(sync);
}

std::string LobbyController::OnlyOneByte(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x80) kept += c;
    return kept;
}

engine::Event<engine::RoomPlayer>& LobbyController::PlayerEnteredRoom() {
    // The service is touched before the entry reports, whose constructor registers with it. Asking
    // for this event is therefore enough to have entries reported, even before Init has run.
    engine::RoomService::Get();
    engine::AppStatic<EntryReports>::Get();
    return LobbyState::Get().playerEnteredRoom;
}
engine::Event<engine::RoomPlayer>& LobbyController::PlayerLeftRoom() {
    return LobbyState::Get().playerLeftRoom;
}
engine::Event<engine::Properties>& LobbyController::RoomPropertiesUpdate() {
    return LobbyState::Get().roomPropertiesUpdate;
}
engine::Event<>& LobbyController::OnJoinRoomCustom() {
    return LobbyState::Get().onJoinRoomCustom;
}
engine::Event<>& LobbyController::OnLeftRoomCustom() {
    return LobbyState::Get().onLeftRoomCustom;
}
