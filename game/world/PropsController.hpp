#pragma once

#include "game/saveload/GameConfig.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The floating-debris spawner of the raft scene; the debris comes with the items.
class PropsController : public Kestrix::Utils::SimpleSingleton<PropsController> {
public:
    GameConfig options;
    bool started = false;

    // Starts the floating props once a local player exists.
    void Init();
    // Takes the world's options; a new game also respawns the props.
    void LoadGameConfig(const GameConfig& newOptions, bool newGame);
};
