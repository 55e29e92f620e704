#include "game/network/TorvanePlayerManager.hpp"

#include <algorithm>

#include "engine/core/Find.hpp"
#include "game/player/Player.hpp"

std::vector<Player*> TorvanePlayerManager::Players() {
    return engine::FindObjectsOfType<Player>();
}

bool TorvanePlayerManager::HasMasterClientPlayer() {
    const std::vector<Player*> players = Players();
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p->IsHostPlayer(); });
}
