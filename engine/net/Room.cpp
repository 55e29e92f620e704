/*
 * Looks up a room's players by actor number, null when absent, and keeps a RoomBehaviour
 * registered with the RoomService from OnEnable until OnDisable.
 */
#include "engine/net/Room.hpp"

#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"

namespace engine {

const RoomPlayer* Room::GetPlayer(int32_t actorNumber) const {
    const auto it = players_.find(actorNumber);
    return it == players_.end() ? nullptr : &it->second;
}

void RoomBehaviour::OnEnable() {
    RoomService::Get().AddCallbackTarget(*this);
}

void RoomBehaviour::OnDisable() {
    RoomService::Get().RemoveCallbackTarget(*this);
}

}  // namespace engine
