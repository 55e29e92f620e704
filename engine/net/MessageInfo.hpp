#pragma once

#include <cstdint>

#include "engine/net/Room.hpp"

namespace engine {

class NetworkView;

// Who sent a remote call or stream update, and when by the server's clock.
struct MessageInfo {
    RoomPlayer sender;  // actor number 0 when the sender is not in the room
    int32_t serverTimestamp = 0;
    NetworkView* view = nullptr;

    // The send time in seconds of the server's 32-bit millisecond clock.
    double sentServerTime() const { return static_cast<uint32_t>(serverTimestamp) / 1000.0; }
};

}  // namespace engine
