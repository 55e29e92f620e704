#pragma once

#include "engine/core/Component.hpp"

class BaseTransport;

// Sends the iceberg every `timeSpawn` seconds of play during the Christmas event.
class IcebergShedule : public engine::Behaviour {
public:
    engine::Ref<BaseTransport> Iceberg;
    float timeSpawn = 300.0f;
    bool timeSpawnedSetup = false;
    float timerSpawn = 0.0f;
    bool timerSpawnStarted = false;
    bool spawned = false;

    void OnUpdate(float deltaTime);
    // At sea, not creative, with a local player, in the Christmas event and outside the hub.
    bool IsSpawnEnabled() const;
    void Spawn();
    void SetSpawnTraderAfter(float seconds);
    void ResetSpawned() { spawned = false; }
    // A transport that takes the iceberg's place, such as the room's network copy.
    void SetIceberg(BaseTransport& iceberg) { Iceberg = iceberg; }
};
