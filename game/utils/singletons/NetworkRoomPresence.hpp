#pragma once

#include <functional>

#include "engine/core/App.hpp"

// Whether this app is in a room of the realtime networking service. The network layer installs
// the query; until it does, the app is never in a room.
struct NetworkRoomPresence {
    std::function<bool()> inRoom;

    static NetworkRoomPresence& Get() { return engine::AppStatic<NetworkRoomPresence>::Get(); }
    static bool InRoom() {
        const NetworkRoomPresence& presence = Get();
        return presence.inRoom && presence.inRoom();
    }
};
