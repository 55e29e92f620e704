/*
 * Copies a referenced player's record out of the current room, so the caller gets a value and no
 * pointer into the room.
 */
#include "engine/net/RoomService.hpp"
#include "engine/net/RpcTable.hpp"

namespace engine {

RoomPlayer ResolveRoomPlayer(PlayerRef player) {
    const Room* room = RoomService::Get().currentRoom();
    if (const RoomPlayer* member = room ? room->GetPlayer(player.actorNumber) : nullptr) return *member;
    RoomPlayer departed;
    departed.actorNumber = player.actorNumber;
    return departed;
}

}  // namespace engine
