#pragma once

#include "engine/net/RoomService.hpp"

namespace network_test {

// The room service of the current app.
inline engine::RoomService& Service() {
    return engine::RoomService::Get();
}

}  // namespace network_test
