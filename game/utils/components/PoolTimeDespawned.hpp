#pragma once

#include "engine/core/Component.hpp"
#include "engine/pool/Poolable.hpp"

// Hands its object back to the object pool `LifeSeconds` after it was created or spawned.
class PoolTimeDespawned : public engine::Behaviour, public engine::Poolable {
public:
    void OnSpawned() override { AwakeOrSpawn(); }
    // Starts the timer when `StartTimerOnSpawn` is set.
    void AwakeOrSpawn();

    float LifeSeconds = 5.0f;
    bool StartTimerOnSpawn = true;
    float time = 0.0f;
    bool timerStarted = false;

protected:
    void Awake() override { AwakeOrSpawn(); }
    void Update() override;
};
