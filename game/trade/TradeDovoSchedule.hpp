#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class TradeShipDovo;

// When the trader's raft comes: 30 s after the player reaches level 10, and at 17:00 once two days
// have passed since it last set out. Driven each frame by the transport manager on the room's
// master or offline.
class TradeDovoSchedule : public engine::Behaviour {
public:
    static constexpr float kArrivalDelay = 30.0f;
    static constexpr int32_t kArrivalHour = 17;
    static constexpr int32_t kDaysBetweenVisits = 2;
    static constexpr int32_t kFirstVisitLevel = 10;

    engine::Ref<TradeShipDovo> tradeShipDovo;
    bool timeSpawnedSetup = false;  // an arrival is scheduled and has not ended yet
    float timerSpawn = 0.0f;
    bool timerSpawnStarted = false;
    bool spawned = false;  // the raft has been sent off for this arrival

    void OnUpdate(float deltaTime);
    void SetSpawnTraderAfter(float spawnedTime);
    // Adopts the room's networked raft.
    void SetTradeShipDovo(TradeShipDovo& raft);
    void ReloadGame();
    void DespawnTradeDovo();
    void ResetSpawned() { spawned = false; }
    void OnPlayerLevelChanged(int32_t level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The raft is despawned unless the clock stands in the arrival hour.
    void CheckTimeEnterApp();
    void SendRaft();
    void OnRaftDespawned();
};
