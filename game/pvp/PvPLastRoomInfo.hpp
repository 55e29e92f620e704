#pragma once

#include <cstdint>
#include <string>

#include "engine/core/App.hpp"

// The running match this client last left, for a later return: room, region and the seconds
// left then. Its file and the reconnect offer come with the PvP lobby.
struct PvPLastRoomInfo {
    std::string roomName;
    std::string region;
    int32_t remainingSeconds = 0;

    static PvPLastRoomInfo& Get() { return engine::AppStatic<PvPLastRoomInfo>::Get(); }
    static void Update(const std::string& room, const std::string& regionName, int32_t seconds) {
        PvPLastRoomInfo& info = Get();
        info.roomName = room;
        info.region = regionName;
        info.remainingSeconds = seconds;
    }
};
