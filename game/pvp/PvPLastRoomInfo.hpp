#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/RecordFields.hpp"

// The running match this client last lost, for a later return: room, region, when the record was
// written (Unix seconds) and the match seconds left then. One record per client, cached once read,
// stored under "Saves/pvp_last_room_info".
struct PvPLastRoomInfo {
    static constexpr const char* PVP_LAST_ROOM_INFO = "Saves/pvp_last_room_info";
    // Seconds kept back from the match time left: a return needs at least this much of the match.
    static constexpr int32_t kReturnMargin = 30;

    std::string RoomName;
    std::string RoomRegion;
    int64_t UnixTimeStamp = 0;
    int32_t RemainingMatchTime = 0;

    // The cached record; read from its file (or made empty) the first time. A file that is not the
    // record's JSON gives an empty record and is deleted with a warning.
    static PvPLastRoomInfo& GetInstance();
    bool HasInfo() const { return !RoomName.empty() && !RoomRegion.empty(); }
    // Unix seconds since the record was written.
    int64_t GetElapsedTime() const;
    // The match seconds left now, less the margin.
    int32_t GetRemainingMatchTime() const;
    // Rewrites the record now; one without a room or region deletes the file instead.
    static void Update(const std::string& roomName, const std::string& roomRegion, int32_t remainingSeconds);
};

DRIFTWOOD_FIELDS(PvPLastRoomInfo, RoomName, RoomRegion, UnixTimeStamp, RemainingMatchTime)
