/*
 * Counts down play time and launches the iceberg when it runs out. The countdown is armed once,
 * guarded by timeSpawnedSetup, and stays spent while the iceberg sails. The despawn callback
 * clears the flags, so the next eligible update arms a fresh interval: timeSpawn is the gap
 * between the end of one passage and the start of the next.
 */
#include "game/world/transport/IcebergShedule.hpp"

#include "game/core/GameManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/Player.hpp"
#include "game/world/transport/BaseTransport.hpp"
#include "game/world/transport/TransportWorld.hpp"

bool IcebergShedule::IsSpawnEnabled() const {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && !game->IsIsland && !game->IsCreativeMode && Player::Instance() &&
           transport_world::ChristmasEventActive() && !z_MultiplayerHubScene::isInHub();
}

void IcebergShedule::OnUpdate(float deltaTime) {
    if (!IsSpawnEnabled()) return;
    const Torvane::GameState state = Torvane::GameManager::Instance()->gameState();
    if (state != Torvane::GameState::InGame && state != Torvane::GameState::CheatPanel) return;
    if (!timeSpawnedSetup) SetSpawnTraderAfter(timeSpawn);
    if (!timerSpawnStarted) return;
    if (timerSpawn > 0.0f) timerSpawn -= deltaTime;
    if (timerSpawn > 0.0f) return;
    timerSpawn = 0.0f;
    timerSpawnStarted = false;
    if (!spawned) Spawn();
}

void IcebergShedule::SetSpawnTraderAfter(float seconds) {
    timerSpawn = seconds;
    timeSpawnedSetup = true;
    timerSpawnStarted = true;
}

void IcebergShedule::Spawn() {
    spawned = true;
    if (!Iceberg) return;
    Iceberg->StartMovement();
    // The callback tests a Ref instead of capturing this, so it does nothing once the schedule is
    // gone.
    const engine::Ref<IcebergShedule> self(*this);
    Iceberg->SetDespawnedCallback([self] {
        if (!self) return;
        self->timeSpawnedSetup = false;
        self->timerSpawn = 0.0f;
        self->timerSpawnStarted = false;
        self->spawned = false;
    });
}
