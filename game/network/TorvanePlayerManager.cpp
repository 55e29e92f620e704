#include "game/network/TorvanePlayerManager.hpp"

#include <algorithm>

#include "engine/core/Find.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/player/Player.hpp"

std::vector<Player*> TorvanePlayerManager::Players() {
    return engine::FindObjectsOfType<Player>();
}

bool TorvanePlayerManager::HasMasterClientPlayer() {
    const std::vector<Player*> players = Players();
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p->IsHostPlayer(); });
}

Player* TorvanePlayerManager::GetPlayerByActorNumber(int32_t actorNumber) {
    for (Player* player : Players()) {
        const auto* view = player->GetComponent<engine::NetworkView>();
        if (view && view->effectiveOwner() == actorNumber) return player;
    }
    return nullptr;
}

int32_t TorvanePlayerManager::GetNetViewID(const Player& player) {
    const auto* view = player.GetComponent<engine::NetworkView>();
    return view ? view->viewId() : -1;
}

Player* TorvanePlayerManager::GetPlayerByNetViewID(int32_t viewId) {
    for (Player* player : Players())
        if (GetNetViewID(*player) == viewId) return player;
    return nullptr;
}
