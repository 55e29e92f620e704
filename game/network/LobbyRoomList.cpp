// Quiet region switches, the joined lobby's kept room list and the network-object test.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"

// A region outside the list is ignored without a message, and so is the current region while the
// player is in its lobby or room, since switching would only drop the connection.
void LobbyController::SetRegionSilent(const std::string& regionName) {
    const auto& regions = AllRegions();
    if (std::find(regions.begin(), regions.end(), regionName) == regions.end()) return;
    engine::RoomService& service = engine::RoomService::Get();
    if ((service.InLobby() || service.InRoom()) && GetCurrentRegion() == regionName) return;
    LobbyController* controller = Instance();
    if (!controller) {
        engine::LogError("No lobby controller in the scene to switch to the region " + regionName);
        return;
    }
    // An earlier switch that is still waiting is stopped, so only the region asked for last gets
    // connected.
    controller->StopRoutine(controller->regionSwitch_);
    controller->regionSwitch_ = controller->StartRoutine(controller->SwitchRegionRoutine(regionName));
}

// Passes no region name, which the list check in SetRegionSilent would turn away, and therefore
// starts the routine directly.
void LobbyController::ResetRegionSilent() {
    LobbyController* controller = Instance();
    if (!controller) {
        engine::LogError("No lobby controller in the scene to reset the region");
        return;
    }
    controller->StopRoutine(controller->regionSwitch_);
    controller->regionSwitch_ = controller->StartRoutine(controller->SwitchRegionRoutine(""));
}

engine::Routine LobbyController::SwitchRegionRoutine(std::string region) {
    Disconnect(true, true);
    // Connect must wait for the old session to end: before that, the service could still answer
    // that it is connected, and the player would stay in the old region.
    co_await engine::WaitUntil([] {
        const engine::RoomService& service = engine::RoomService::Get();
        return !service.InLobby() && !service.InRoom();
    });
    Connect(region);
}

// This is the live list, not a copy. The next room list update replaces its contents, so do not
// keep references or iterators to it across a wait.
const std::vector<engine::RoomInfo>& LobbyController::OnlineRooms() {
    return LobbyState::Get().onlineRooms;
}

int32_t LobbyController::CountOfOnlineRooms() {
    return static_cast<int32_t>(OnlineRooms().size());
}

bool LobbyController::HasOnlineRoom(const std::string& roomName) {
    const auto& rooms = OnlineRooms();
    return std::any_of(rooms.begin(), rooms.end(),
                       [&](const engine::RoomInfo& room) { return room.name == roomName; });
}

void LobbyController::OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms) {
    if (Instance() != this) return;
    // Updates are merged into the kept list. With A and B kept, an update of a changed B, a new C
    // and a removed A leaves the new B and C.
    std::vector<engine::RoomInfo> merged = rooms;
    for (const engine::RoomInfo& kept : LobbyState::Get().onlineRooms) {
        // A room reported as removed counts as reported too, so its old entry is not carried over;
        // the erase below then drops the report itself.
        const bool reported = std::any_of(
            rooms.begin(), rooms.end(), [&](const engine::RoomInfo& room) { return room.name == kept.name; });
        if (!reported) merged.push_back(kept);
    }
    std::erase_if(merged, [](const engine::RoomInfo& room) { return room.removedFromList; });
    LobbyState::Get().onlineRooms = std::move(merged);
}

bool LobbyController::IsNetworkGO(const engine::SceneObject* object) {
    if (!object) return false;
    const engine::NetworkView* view = object->GetComponent<engine::NetworkView>();
    // A view alone is not enough: both ids must be above zero, so an object with a view but no
    // instantiation id answers false.
    return view && view->viewId() > 0 && view->instantiationId() > 0;
}
