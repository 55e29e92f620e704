#pragma once

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"

namespace pvp_engine {

// Seconds of the engine's clock since start.
inline float EngineNow() {
    return engine::App::Current().time().time();
}

inline engine::RoomService& Rooms() {
    return engine::RoomService::Get();
}

}  // namespace pvp_engine
