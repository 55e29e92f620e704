#include "game/world/EnemyManager.hpp"

#include "engine/core/Find.hpp"

void EnemyManager::ForEachSharkDo(const std::function<void(Shark&)>& action) {
    for (Shark* shark : engine::FindObjectsOfType<Shark>(true)) action(*shark);
}
