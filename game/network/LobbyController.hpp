#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/net/Room.hpp"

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
    // Raised with each player that enters the room this app is in.
    static engine::Event<engine::RoomPlayer>& PlayerEnteredRoom();
};
