#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Task.hpp"

class PvPManagerUI;

// The lobby's flags and what the app core asks of the room. Until the network layer reports a
// room, the app is offline: it is the master of its own world and every scene test passes.
class LobbyController {
public:
    // What the network layer reports about the room this app is in.
    struct RoomFacts {
        bool isMasterClient = true;
        bool isPvPRoom = false;
        bool isDefaultRoom = false;
        std::string currentSceneOnMaster;            // the room property "curScn"
        std::vector<std::string> playersSceneNames;  // every player's published scene
        bool automaticallySyncScene = false;
    };
    static RoomFacts& room();

    static bool FromCutscene();
    static void SetFromCutscene(bool value);
    static bool IsNewGameOnline();
    static void SetIsNewGameOnline(bool value);
    static bool DontUpdateCurrentSceneInProperties();
    static void SetDontUpdateCurrentSceneInProperties(bool value);
    // Set while a scene trip runs.
    static bool isTravelling();
    static void SetTravelling(bool travelling);

    // The last room's facts: copied whenever they are read while in a room, kept after leaving.
    static bool WasInRoom();
    static bool WasMasterClient();
    static bool WasInPvP();

    static bool InRoom();
    static bool IsMasterClient();
    static bool IsPvPRoom();
    static bool IsDefaultRoom();
    // The device reports some network reachability.
    static bool HasInternet();

    // Registers the network value types and the send rate; there is no realtime service yet.
    static void Init();
    // In a room as its master: removes every network object of the room, for every member.
    static void DestroyAllAsMaster();
    // Leaves the network room, if any.
    static void Disconnect(bool WithoutRecconect, bool inOnceBlockOnDisconnected);
    // The scene the master publishes; empty outside a room.
    static std::string GetCurrentSceneNameOnMaster();
    // Every player of the room has loaded the local active scene; true outside rooms.
    static bool IsAllPlayerLoadedSameScene();
    // The active scene's name, lower-cased, contains "island".
    static bool IsIslandScene();
    // After the intro of a new online game: remembers the room for reconnection.
    static void OnJoinedRoomFromCutscene();
    static void SetAutomaticallySyncScene(bool sync) { room().automaticallySyncScene = sync; }
    // Invites. A co-op room is named "ID" + the user hash + the slot as two digits; an invite id adds
    // the region's index in `Regions()` as two digits (-1, a region not listed, is written "-01").
    static const std::vector<std::string>& Regions();
    static std::string UserHash();
    static std::string GetRoomName(int32_t slot);
    static std::string GetInviteID(const std::string& userHash, int32_t slot, const std::string& region);
    // The region to connect to: the saved one, else the first listed; answers at once.
    static engine::Task<std::string> GetBestRegionAsync();
    // The PvP lobby screen, made from its template when the scene has none; null when it cannot be.
    static PvPManagerUI* GetPvPManagerUI();
    // The next intro's game goes online in this room.
    static void NewGameIsOnline(const std::string& roomName);
    static const std::string& NewGameRoomName();
    // Asks the room service for a connection; an empty region takes the best one.
    static void Connect(const std::string& region);
    // Hands the invite link of the room to the device's share sheet.
    static void ShareInviteToRoom(const std::string& roomName, const std::string& region);
    static bool TryReconnect();
    static void SetTryReconnect(bool value);

    // Raised with each player that enters the room this app is in.
    static engine::Event<engine::RoomPlayer>& PlayerEnteredRoom();
};
