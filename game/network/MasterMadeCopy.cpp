/*
 * Compares the maker of a network copy with the room's current master and removes the copy locally
 * when they differ.
 */
#include "game/network/MasterMadeCopy.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"

bool RefuseCopyNotMadeByMaster(engine::Behaviour& component, const engine::NetworkView* view,
                               const std::string& what) {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // Outside a room, without a view, or with an instantiation id of 0 or below, there is no maker
    // to judge and the copy stays.
    if (!room || !view || view->instantiationId() <= 0 || view->ownerActorNumber() == room->masterClientId())
        return false;
    engine::LogWarning(what + " made by actor " + std::to_string(view->ownerActorNumber()) +
                           ", who is not the room's master, is not taken",
                       &component);
    component.gameObject().SetActive(false);
    engine::Destroy(component.gameObject());
    return true;
}
