#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"

class PvPManagerUI;
enum class PvPModeType : int32_t;
namespace engine {
class SceneObject;
}

// The game's one talker to the room service: connection, regions, lobbies, the co-op rooms of the
// save slots, invite links, the compatibility checks of a join and the reactions to every
// callback. Lives on a scene object; what must outlive a scene is class-wide.
class LobbyController final : public engine::RoomBehaviour {
public:
    static constexpr uint8_t MaxPlayers = 5;
    static constexpr const char* PVP_LOBBY_NAME = "PvPLobby";
    static constexpr const char* PVP_PARTY_ROOM_NAME = "PARTY";
    static constexpr const char* CurrentSceneProperty = "curScn";
    static constexpr const char* RoomIdKey = "room_id";
    static constexpr const char* RoomRegionKey = "room_region";
    // This build's platform as rooms carry it: PC 0, ANDROID 1, IOS 2.
    enum class RoomPlatform : int32_t { PC = 0, ANDROID = 1, IOS = 2 };
    static constexpr RoomPlatform CurrentPlatform = RoomPlatform::ANDROID;

    // What the network layer reports about the room this app is in; the scene's controller copies
    // it from the room service, tests may set it by hand.
    struct RoomFacts {
        bool isMasterClient = true;
        bool isPvPRoom = false;
        bool isDefaultRoom = false;
        std::string currentSceneOnMaster;  // the room property "curScn"
        bool automaticallySyncScene = false;
    };
    static RoomFacts& room();

    // The scene's controller; null when the scene has none.
    static LobbyController* Instance();

    static bool FromCutscene();
    static void SetFromCutscene(bool value);
    static bool IsNewGameOnline();
    static void SetIsNewGameOnline(bool value);
    static bool DontUpdateCurrentSceneInProperties();
    static void SetDontUpdateCurrentSceneInProperties(bool value);
    // Held by the advert manager while an advert shows: no auto-disconnect.
    static bool PreventDisconnectTimeout();
    static void SetPreventDisconnectTimeout(bool value);
    // Set while a scene trip runs.
    static bool isTravelling();
    static void SetTravelling(bool travelling);
    // Set by the PvP screen: the next connection joins the PvP lobby. Every disconnect clears it.
    static bool IsPvPMode();
    static void SetIsPvPMode(bool value);
    // The mode the master writes as the PvP room's "PvPMode".
    static PvPModeType CurrentPvPMode();
    static void SetCurrentPvPMode(PvPModeType mode);

    // The last room's facts: copied whenever they are read while in a room, kept after leaving.
    static bool WasInRoom();
    static bool WasMasterClient();
    static bool WasInPvP();

    static bool InRoom();
    static bool IsMasterClient();
    static bool IsPvPRoom();
    static bool IsDefaultRoom();
    static bool IsPartyRoom();
    // The game manager exists and plays (not in the menus or the new-game options).
    static bool InGame();
    // The device reports some network reachability.
    static bool HasInternet();

    // Boot step: the network value types, the send rate, the region list.
    static void Init();
    // In a room as its master: removes every network object of the room, for every member.
    static void DestroyAllAsMaster();
    // Asks the room service for a connection; an empty region takes the saved one, else the best.
    static void Connect(const std::string& region);
    // Leaves the service; without `WithoutRecconect` a lost room is tried once more.
    static void Disconnect(bool WithoutRecconect, bool inOnceBlockOnDisconnected);
    // The auto-disconnect of a player left alone: saves, then leaves for good.
    static void Disconect();

    // Regions.
    static const std::vector<std::string>& AllRegions();
    static const std::vector<std::string>& Regions() { return AllRegions(); }
    // "available_regions" split at ";"; also the service's region filter.
    static void LoadAllRegions();
    static std::string GetCurrentRegion();
    // Never empty: the current, the saved, the measured best region, else "eu".
    static std::string GetCachedRegion();
    static engine::Task<std::string> GetBestRegionAsync();
    // Moves the connection to a listed region (empty: the saved or the best one), quietly.
    static void SetRegionSilent(const std::string& regionName);
    static void ResetRegionSilent();

    // The joined lobby's rooms, kept across room-list reports.
    static const std::vector<engine::RoomInfo>& OnlineRooms();
    static int32_t CountOfOnlineRooms();
    static bool HasOnlineRoom(const std::string& roomName);
    // The object exists and was made by network instantiation.
    static bool IsNetworkGO(const engine::SceneObject* object);

    // Names and ids. A co-op room is "ID" + the user hash + the slot as two digits; an invite id
    // adds the region's index in `AllRegions` as two digits.
    static std::string UserHash();
    static std::string GetRoomName(int32_t slot);
    // Empty, with a warning, for a region outside `AllRegions`.
    static std::string GetInviteID(int32_t slot, const std::string& region);
    static std::string GetInviteID(const std::string& userHash, int32_t slot, const std::string& region);
    static bool HasInviteParamsInID(const std::string& id, std::string& room_id, std::string& room_region);
    static int32_t GetSaveSlotIndexFromRoomName(const std::string& roomName);

    // Invite links "https://HOST/invite?room_id=…&room_region=…" and deep links.
    static std::string InviteLink(const std::string& roomName, const std::string& region);
    static void ShareInviteToRoom(const std::string& roomName, const std::string& region);
    // Copies to the clipboard; opens the share sheet unless one is open.
    static void Share(const std::string& msg);
    static bool HasInviteParams(const std::string& url, std::string& room_id, std::string& room_region);
    static std::map<std::string, std::string> GetURLParams(const std::string& url);
    static void OnDeepLinkActivated(const std::string& url);
    // An invite from outside names a co-op room ("ID" and digits) of a listed region.
    static bool IsJoinableInvite(const std::string& roomName, const std::string& region);

    // Co-op rooms.
    static void CreateRoom(const std::string& roomName);
    static void JoinRoom(const std::string& roomName, std::function<void()> inOnJoinRoomFailed);
    // Connects in the region and joins; without a callback a failure opens the game-is-offline window.
    static void ConnectAndJoinRoom(const std::string& roomName, const std::string& roomRegion,
                                   std::function<void()> inOnJoinRoomFailed = {});
    // Continues the room name's slot (unless it plays already) and connects; its lobby hosts the room.
    static void ConnectAndCreateRoom(const std::string& roomName);
    // The next intro's game goes online in this room.
    static void NewGameIsOnline(const std::string& roomName);
    static const std::string& NewGameRoomName();
    // After the intro of a new online game: remembers the room for reconnection.
    static void OnJoinedRoomFromCutscene();
    static const std::string& LastRoomName();
    static bool TryReconnect();
    static void SetTryReconnect(bool value);

    // Compatibility of the current room.
    static bool IsPlatformMatches();
    static bool IsVersionMatches();
    static bool IsVersionMatchesWithApplicationVersion(const std::string& appVersion);

    // Scenes: players publish their active scene's build index as "CurrentScene".
    static int32_t SceneBuildIndex(const std::string& sceneName);
    static void SetPlayerCurrentScene(int32_t sceneId);
    static int32_t GetPlayerCurrentScene(const engine::RoomPlayer* player);
    // Every player of the room has loaded the local active scene; true outside rooms.
    static bool IsAllPlayerLoadedSameScene();
    static std::string GetCurrentSceneNameOnMaster();
    static bool IsIslandScene();
    static bool IsInCutScene();
    static bool IsInSurvivalScene();
    static void SetAutomaticallySyncScene(bool sync);

    // Nick names: the saved customization's, ASCII only on the wire.
    static std::string localPlayerName();
    static std::string OnlyOneByte(const std::string& text);

    // The PvP lobby screen, made from its template when the scene has none; null when it cannot be.
    static PvPManagerUI* GetPvPManagerUI();

    // Raised from the service callbacks of the same meaning.
    static engine::Event<engine::RoomPlayer>& PlayerEnteredRoom();
    static engine::Event<engine::RoomPlayer>& PlayerLeftRoom();
    static engine::Event<engine::Properties>& RoomPropertiesUpdate();
    static engine::Event<>& OnJoinRoomCustom();
    static engine::Event<>& OnLeftRoomCustom();

    float timerDisconnect() const { return timerDisconnect_; }

    // Templates of the modal panels, set on the scene object.
    std::string ModalPanelConnectionTemplate;
    std::string ModalPanelBlackScreenTemplate;
    // The connection panel under the interface manager's object, unless one is shown.
    static void ShowModalConnectionWindow();
    static void HideModalConnectionWindow();
    // The black-screen popup under the interface manager's object, made once, then opened.
    static void ShowModalBlackScreenWindow();
    static void HideModalBlackScreenWindow();
    // The shown panels; null when none is.
    engine::SceneObject* ModalPanelConnectionInstance() const { return modalPanelConnection_.get(); }
    engine::SceneObject* ModalPanelBlackScreenInstance() const { return modalPanelBlackScreen_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int16_t code, const std::string& message) override;
    void OnCreateRoomFailed(int16_t code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnDisconnected(engine::DisconnectCause cause) override;
    void OnMasterClientSwitched(const engine::RoomPlayer& newMaster) override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;
    void OnRoomPropertiesUpdate(const engine::Properties& changed) override;
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms) override;
    void OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) override;
    void OnCustomAuthenticationFailed(const std::string& message) override;

private:
    // Copies the room service's facts into `room()`.
    static void RefreshFacts();
    void DisconnectingSinglePlayers();
    void PublishCurrentScene();
    static void SetRoomCustomProperties();
    void PlayerSpawn();
    static void OnJoinedToPvP();
    engine::Routine SwitchRegionRoutine(std::string region);
    engine::Routine ConnectAndCreateRoutine(std::string roomName);
    static void PlayerActivate();
    engine::Routine EnableGuestWhenDataArrives();
    engine::Routine ConnectAndJoinRoutine(std::string roomName, std::string roomRegion,
                                          std::function<void()> onFailed);
    engine::Routine ShowErrorWindowWhenReady(bool platform);
    engine::Routine CloseShareSheetWhenBack();
    void ShowDueErrorWindows();

    float timerDisconnect_ = 0.0f;
    int32_t lastSceneId_ = -1;
    engine::Vector3 lastLocalPlayerPosition_{0.0f};
    engine::Event<std::string>::Id deepLinkHandler_ = 0;
    engine::RoutineHandle regionSwitch_;
    engine::Ref<engine::SceneObject> modalPanelConnection_;
    engine::Ref<engine::SceneObject> modalPanelBlackScreen_;
};
