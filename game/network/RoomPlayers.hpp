#pragma once

#include <cstdint>

// The number of players in the room this app is in; 1 outside a room.
int32_t RoomPlayerCount();
