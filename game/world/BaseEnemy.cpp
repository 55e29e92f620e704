/*
 * Ties a creature's lifetime to the registry: enabling adds it, and network release or destruction
 * removes it, except while the application is quitting. Switching it off with SetEnable leaves it
 * registered.
 */
#include "game/world/BaseEnemy.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/world/EnemyManager.hpp"

bool BaseEnemy::IsActive() const {
    return gameObject().activeSelf();
}

void BaseEnemy::SetEnable(bool enable) {
    gameObject().SetActive(enable);
}

void BaseEnemy::OnEnable() {
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->RegisterEnemy(*this);
}

void BaseEnemy::OnNetDestroy() {
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->UnregisterEnemy(*this);
}

void BaseEnemy::OnDestroy() {
    if (isQuiting) return;
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->UnregisterEnemy(*this);
}
