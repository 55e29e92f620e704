/*
 * Declares the part of the client that works outside a room: lobbies, friends lookups and entering
 * rooms. The public requests return whether they were sent, and the Handle methods are fed the
 * server's answers. Both sides meet in the shared ClientContext, whose state they read and change.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/net/client/ClientContext.hpp"

namespace engine {

// Lobbies, room lists, friends lookups and the requests that enter a room.
class LobbyClient {
public:
    // Keeps a reference, so the context must outlive this object.
    explicit LobbyClient(ClientContext& context) : context_(context) {}

    bool JoinLobby(const std::string& lobby);
    bool LeaveLobby();
    const std::string& currentLobby() const { return lobby_; }
    // Drops the name without a callback or a state change, unlike HandleLeftLobby.
    void ClearLobby() { lobby_.clear(); }

    bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby,
                    const std::vector<std::string>& expectedUsers);
    bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby,
                          const std::vector<std::string>& expectedUsers);
    bool JoinRandomRoom(const RandomJoinRequest& request);
    bool FindFriends(const std::vector<std::string>& userIds);

    void HandleJoinedLobby(const protocol::JoinedLobby& joined);
    void HandleLeftLobby();
    void HandleRoomList(const protocol::RoomList& list);
    void HandleEnterFailed(const protocol::EnterFailed& failed);
    void HandleFriends(const protocol::FriendList& list);

private:
    // Common end of the four room requests.
    bool Enter(protocol::EnterRoom request);

    ClientContext& context_;
    std::string lobby_;
    // Meaningful only while a room request is pending; Enter writes it and HandleEnterFailed reads
    // it.
    ClientState stateBeforeJoin_ = ClientState::ConnectedToMaster;
    std::vector<FriendInfo> friendsArriving_;  // an answer that comes in several lists
};

}  // namespace engine
