/*
 * Wraps the room service lookup in one short inline call.
 */
#pragma once

#include "engine/net/RoomService.hpp"

namespace pvp_engine {

inline engine::RoomService& Rooms() {
    return engine::RoomService::Get();
}

}  // namespace pvp_engine
