#include "game/world/EnemyManager.hpp"

#include "engine/core/Find.hpp"
#include "game/building/pieces/SharkAttack.hpp"

void EnemyManager::ForEachSharkDo(const std::function<void(Shark&)>& action) {
    for (Shark* shark : engine::FindObjectsOfType<Shark>(true)) action(*shark);
}

bool EnemyManager::IsActiveAnyEnemyType(EnemyType type) {
    if (type != EnemyType::Shark) return false;
    for (Shark* shark : engine::FindObjectsOfType<Shark>(false))
        if (shark->isActiveAndEnabled()) return true;
    return false;
}

void EnemyManager::Notify_DestroyFloor(
    std::span<const engine::Ref<Torvane::Building::SharkAttackPoint>> points) {
    ForEachSharkDo([points](Shark& shark) {
        if (!shark.SharkAttackPoint) return;
        for (const auto& point : points)
            if (point == shark.SharkAttackPoint) {
                shark.SharkAttackPoint = {};
                return;
            }
    });
}
