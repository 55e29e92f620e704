#pragma once

#include "engine/net/RoomService.hpp"

namespace testing_support {

// The room service of the app whose turn it is.
inline engine::RoomService& Rooms() {
    return engine::RoomService::Get();
}

}  // namespace testing_support
