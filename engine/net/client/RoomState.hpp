#pragma once

#include <string>
#include <vector>

#include "engine/net/client/ClientContext.hpp"

namespace engine {

// The room the client is in: its players, master client, options, expected users and the
// properties of the room and of each player, kept in step with the server's changes.
class RoomState {
public:
    explicit RoomState(ClientContext& context) : context_(context) {}

    bool LeaveRoom();
    bool SetRoomProperties(const Properties& changes);
    bool SetExpectedUsers(const std::vector<std::string>& users);
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetRoomMaxPlayers(uint8_t maxPlayers);

    // `userId` names the player while it is in no room.
    const RoomPlayer& localPlayer(const std::string& userId) const;
    void SetNickName(const std::string& nickName);
    bool SetLocalPlayerProperties(const Properties& changes);

    // Takes the room the server answered with; the objects in it are made by the caller.
    void HandleJoinedRoom(const protocol::JoinedRoom& joined);
    void HandleLeftRoom();
    void HandlePlayerEntered(const protocol::PlayerEntered& entered);
    void HandlePlayerLeft(int32_t actor);
    void HandleMasterChanged(int32_t actor);
    void HandleProperties(const protocol::PropertiesChanged& changed);
    void HandleNickNameChanged(const protocol::NickNameChanged& changed);
    void HandleRoomOptions(const protocol::RoomOptionsChanged& changed);
    void HandleExpectedUsers(const protocol::ExpectedUsersChanged& changed);
    void Reset();

private:
    RoomPlayer MakePlayer(const protocol::PlayerState& state) const;
    void RefreshMasterFlags();
    bool SetOptions(const protocol::SetRoomOptions& options);

    ClientContext& context_;
    mutable RoomPlayer offlinePlayer_;
};

}  // namespace engine
