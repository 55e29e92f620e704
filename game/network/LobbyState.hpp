#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/Room.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/ui/NotificationsManager.hpp"

// The lobby's class-wide state: it outlives the scenes and their controllers.
struct LobbyState {
    LobbyController::RoomFacts room;
    std::vector<std::string> allRegions = {"asia", "eu", "jp", "ru", "sa", "tr", "us"};
    bool fromCutscene = false;
    bool isNewGameOnline = false;
    std::string newGameRoomName;
    std::string lastRoomName;
    std::string lastRoomRegion;
    bool dontUpdateCurrentSceneInProperties = false;
    bool preventDisconnectTimeout = false;
    bool travelling = false;
    bool wasInRoom = false;
    bool wasMasterClient = false;
    bool wasInPvP = false;
    bool tryReconnect = false;
    bool isPvPMode = false;
    PvPModeType currentPvPMode = PvPModeType::DM;
    std::vector<engine::RoomInfo> onlineRooms;
    bool alreadyShowDisconnectionNotif = false;
    bool onceBlockOnDisconnected = false;
    bool showPlatformConnectionError = false;
    bool showAppVersionConnectionError = false;
    bool isSharingProcessing = false;
    std::function<void()> onJoinRoomFailed;
    std::function<void()> onJoinedRoomEvent;
    engine::Ref<LobbyController> instance;

    engine::Event<engine::RoomPlayer> playerEnteredRoom;
    engine::Event<engine::RoomPlayer> playerLeftRoom;
    engine::Event<engine::Properties> roomPropertiesUpdate;
    engine::Event<> onJoinRoomCustom;
    engine::Event<> onLeftRoomCustom;

    static LobbyState& Get() { return engine::AppStatic<LobbyState>::Get(); }
};

namespace lobby {

// The notification template of the scene's notification manager, shown for five seconds.
void ShowNotification(std::string NotificationsManager::*which);
// A PvP room's new master: the spawner's extra network objects come back on it.
void HandOverMatch(bool localIsNewMaster);
// The room's "curScn", empty when it has none.
std::string SceneOnMaster(const engine::Room& room);

}  // namespace lobby
