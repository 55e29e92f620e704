/*
 * Hands two lobby callbacks to the linked window; room lists are passed on even while it is
 * closed, which keeps its records current.
 */
#include "game/network/joining/ServerListener.hpp"

#include "engine/net/RoomService.hpp"
#include "game/network/joining/ServerListWindow.hpp"

void ServerListener::OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms) {
    if (serverList) serverList->OnRoomListUpdate(rooms);
}

void ServerListener::OnJoinedLobby() {
    if (serverList && serverList->isOpen())
        serverList->OnRegionUpdate(engine::RoomService::Get().currentRegion());
}
