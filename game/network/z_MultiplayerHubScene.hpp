#pragma once

// The event-socket hub scene; the rest of it comes with the hub.
class z_MultiplayerHubScene {
public:
    // The hub scene is loaded; per app.
    static bool isInHub();
    static void SetInHub(bool inHub);
};
