#pragma once

#include "game/core/GameManager.hpp"

namespace Torvane::Island {

// Whether the game is on an island; false without a game manager.
inline bool OnIsland() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsIsland;
}

}  // namespace Torvane::Island
