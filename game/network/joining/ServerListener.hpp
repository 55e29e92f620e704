#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/RoomCallbacks.hpp"

class ServerListWindow;

// Passes the lobby's room-list updates to the server list, and the region once the lobby is
// reached while the list is open.
class ServerListener : public engine::RoomBehaviour {
public:
    engine::Ref<ServerListWindow> serverList;

protected:
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms) override;
    void OnJoinedLobby() override;
};
