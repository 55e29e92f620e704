#pragma once

#include <cstdint>
#include <string>

#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The local player's last announced state for friends: online, and the game it is in.
class FriendListService : public Kestrix::Utils::SimpleSingleton<FriendListService> {
public:
    bool lastIsOnline = false;
    std::string lastRoomName;
    int32_t lastRegionIndex = -1;

    void UpdateStateIsOnline(bool isOnline);
    void UpdateStateInGame(const std::string& roomName, int32_t regionIndex);

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    engine::Routine WaitForUserId();
};
