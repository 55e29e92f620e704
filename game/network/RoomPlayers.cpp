/*
 * Gives the current room's player count, or 1 outside a room.
 */
#include "game/network/RoomPlayers.hpp"

#include "engine/net/Room.hpp"
#include "engine/net/RoomService.hpp"

int32_t RoomPlayerCount() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    return room ? room->playerCount() : 1;
}
