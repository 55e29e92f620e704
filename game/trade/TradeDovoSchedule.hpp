#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"

class TradeShipDovo;

// When the trader's raft comes: 30 s after the player reaches level 10, and at 17:00 once two days
// have passed since it last set out. Driven each frame by the transport manager on the room's
// master or offline, which alone keeps the slot's file of a moored raft.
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

    // "Saves/{slot}/TradeDovo.json?encrypt=true".
    static std::string GetSavePath(int32_t slot);
    // Writes the moored raft with its trader into the current slot's file; a raft in any other
    // state deletes the file. Nothing on a guest or on an island.
    void Save();
    // Puts a moored raft back from the current slot's file. Nothing on a guest, on an island or
    // without a file; a damaged file is kept aside with an error and changes nothing.
    engine::Task<> Load();
    void GameStartedLoaded(int32_t slot);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The raft is despawned unless the clock stands in the arrival hour.
    void CheckTimeEnterApp();
    void SendRaft();
    void OnRaftDespawned();
};
