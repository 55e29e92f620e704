#pragma once

#include "engine/tasks/Task.hpp"

// The event-socket hub scene; the rest of it comes with the hub.
class z_MultiplayerHubScene {
public:
    // Enters the hub: every piece despawned and a fresh default world built without reading a file.
    // The hub's event socket comes with the hub.
    static engine::Task<> LoadHub();
    // The hub scene is loaded; per app.
    static bool isInHub();
    static void SetInHub(bool inHub);
};
