/*
 * Counts the lifetime down by frame time and despawns the object once; each spawn refills the full
 * time, so a reused object inherits nothing.
 */
#include "game/utils/components/PoolTimeDespawned.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/pool/ObjectPool.hpp"

void PoolTimeDespawned::AwakeOrSpawn() {
    if (!StartTimerOnSpawn) return;
    timerStarted = true;
    time = LifeSeconds;
}

void PoolTimeDespawned::Update() {
    if (!timerStarted) return;
    time -= engine::CurrentTime().deltaTime();
    if (time > 0.0f) return;
    // Cleared before despawning, so a timer restarted by a respawn is not switched off afterwards.
    timerStarted = false;
    time = 0.0f;
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
        pool->Despawn(gameObject());
    else
        engine::LogError("PoolTimeDespawned: there is no object pool to take back " + gameObject().name(),
                         this);
}
