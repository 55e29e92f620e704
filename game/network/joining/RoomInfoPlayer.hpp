#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Room.hpp"
#include "game/network/LobbyController.hpp"

// A room this player played in during this run, with its state at the last lobby report. Kept in
// memory only.
struct RoomInfoPlayer {
    std::string Name;
    uint8_t MaxPlayers = LobbyController::MaxPlayers;
    int32_t PlayerCount = 0;
    bool IsCreative = false;
    bool IsOnline = false;
    // For the connection-request popup; nothing fills it.
    std::string PlayerId;
    LobbyController::RoomPlatform Platform = LobbyController::RoomPlatform::PC;
    std::string AppVersion;

    // From a lobby report: online when open and not removed from the list.
    void UpdateData(const engine::RoomInfo& room);
    // From the room this client is in.
    void UpdateData(const engine::Room& room);
    // Offline with no players.
    void Reset();

private:
    void TakeProperties(const engine::Properties& properties);
};
