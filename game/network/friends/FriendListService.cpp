/*
 * Keeps the last known online flag and room of the local player. The flag turns true once the room
 * service has a non-empty user id, and false on quit.
 */
#include "game/network/friends/FriendListService.hpp"

#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"

void FriendListService::Start() {
    StartRoutine(WaitForUserId());
}

engine::Routine FriendListService::WaitForUserId() {
    co_await engine::WaitUntil([] { return !engine::RoomService::Get().authValues().userId.empty(); });
    lastIsOnline = true;
}

void FriendListService::OnApplicationQuit() {
    lastIsOnline = false;
}

void FriendListService::UpdateStateIsOnline(bool isOnline) {
    if (isOnline != lastIsOnline) lastIsOnline = isOnline;
}

void FriendListService::UpdateStateInGame(const std::string& roomName, int32_t regionIndex) {
    // The region counts too: the same room name in another region is a change.
    if (roomName == lastRoomName && regionIndex == lastRegionIndex) return;
    lastRoomName = roomName;
    lastRegionIndex = regionIndex;
}
