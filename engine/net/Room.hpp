#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetValue.hpp"

namespace engine {

// One player of the current room.
struct RoomPlayer {
    int32_t actorNumber = 0;
    std::string userId;  // empty when the room does not publish user ids
    std::string nickName;
    bool isLocal = false;
    bool isMasterClient = false;
    Properties customProperties;
};

// How a new room is made.
struct RoomOptions {
    uint8_t maxPlayers = 0;  // 0: no limit
    bool isOpen = true;
    bool isVisible = true;  // invisible rooms are never listed nor found by random join
    bool publishUserId = false;
    std::vector<std::string> customRoomPropertiesForLobby;
    Properties customRoomProperties;
};

// A room as a lobby lists it.
struct RoomInfo {
    std::string name;
    bool removedFromList = false;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    Properties customProperties;  // the lobby-visible ones
};

// What a random join asks for.
struct RandomJoinRequest {
    std::string lobby;                       // empty: the default lobby
    Properties expectedProperties;           // lobby-visible properties that must match exactly
    uint8_t expectedMaxPlayers = 0;          // 0: any
    std::vector<std::string> expectedUsers;  // places reserved for the joining party
};

// The room the local client is in.
class Room {
public:
    const std::string& name() const { return name_; }
    const std::string& lobby() const { return lobby_; }
    bool isDefaultLobby() const { return lobby_.empty(); }
    uint8_t maxPlayers() const { return maxPlayers_; }
    bool isOpen() const { return open_; }
    bool isVisible() const { return visible_; }
    bool publishUserId() const { return publishUserIds_; }
    const std::vector<std::string>& propertiesListedInLobby() const { return lobbyKeys_; }
    const Properties& customProperties() const { return properties_; }
    const std::vector<std::string>& expectedUsers() const { return expectedUsers_; }
    int32_t masterClientId() const { return masterActor_; }
    int playerCount() const { return static_cast<int>(players_.size()); }

    // Players by ascending actor number.
    const std::map<int32_t, RoomPlayer>& players() const { return players_; }
    const RoomPlayer* GetPlayer(int32_t actorNumber) const;
    const RoomPlayer* masterClient() const { return GetPlayer(masterActor_); }

private:
    friend class RoomState;

    std::string name_;
    std::string lobby_;
    uint8_t maxPlayers_ = 0;
    bool open_ = true;
    bool visible_ = true;
    bool publishUserIds_ = false;
    std::vector<std::string> lobbyKeys_;
    Properties properties_;
    std::vector<std::string> expectedUsers_;
    std::map<int32_t, RoomPlayer> players_;
    int32_t masterActor_ = 0;
};

struct FriendInfo {
    std::string userId;
    bool isOnline = false;
    std::string room;  // empty when in none
    bool isInRoom() const { return !room.empty(); }
};

// A raised event as it arrives: its code, its sender and its values.
struct EventData {
    uint8_t code = 0;
    int32_t sender = 0;
    ObjectArray content;
    int32_t serverTimestamp = 0;
};

}  // namespace engine
