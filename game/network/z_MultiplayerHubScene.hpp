#pragma once

#include <optional>

#include "engine/core/Event.hpp"
#include "engine/tasks/Task.hpp"
#include "game/core/GameState.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The event-socket hub's entry and exit: a fresh default world, the hub client connected, and
// everything undone when the game returns to the main menu.
class z_MultiplayerHubScene : public Kestrix::Utils::SimpleSingleton<z_MultiplayerHubScene> {
public:
    // Every piece despawned, a fresh default world built without reading a file, then the hub
    // client connected. A second entry only logs.
    static engine::Task<> LoadHub();
    // Out of the hub: the client disconnected, every phantom and every piece gone.
    static void UnloadHub();
    // From the start of the hub's load until it is unloaded; per app.
    static bool isInHub();
    static void SetInHub(bool inHub);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(Torvane::GameState state);

    std::optional<engine::Event<Torvane::GameState>::Id> stateSubscription_;
};
