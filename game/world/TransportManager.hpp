#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/legacy/WeightedRandomizer.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/transport/TransportType.hpp"

class BaseTransport;
class IcebergShedule;
class Player;
class TradeDovoSchedule;

namespace Torvane::LostRafts {
class LostDovoSchedule;
}

// One day window, in hours of the clock, both ends included.
struct WindowTransportMovement {
    float cycleDayBegin = 0.0f;
    float cycleDayEnd = 0.0f;
};

// A transport of the scene and its relative weight.
struct PValueTransportSpawn {
    ::TransportType TransportType = ::TransportType::None;
    engine::Ref<BaseTransport> Transport;
    int32_t spawnRate = 0;
};

namespace Torvane::AI::Transport {

// Sends one weighted-random passing transport per visit of the clock to a day window and runs
// the trader's, the iceberg's and the lost rafts' schedules, on the room's master or offline; hands every
// fired flare to the moving transports on every peer.
class TransportManager : public Kestrix::Utils::SimpleSingleton<TransportManager> {
public:
    static constexpr int32_t PlayerLevelCanSpawnTransport = 10;

    std::vector<WindowTransportMovement> windowTransportMovements;
    std::vector<PValueTransportSpawn> allTransport;
    engine::Ref<TradeDovoSchedule> tradeDovoSchedule;
    engine::Ref<IcebergShedule> icebergSchedule;
    engine::Ref<Torvane::LostRafts::LostDovoSchedule> lostDovoSchedule;
    std::optional<WeightedRandomizer<TransportType>> pValueTransportSpawnsWeight;
    TransportType nextSpawnType = TransportType::None;
    float timerSpawn = 0.0f;
    float delaySpawn = 0.0f;
    int32_t lastWindowTimeIndex = -1;
    int32_t indexOfCycleWithinMovement = -1;
    float timeIntervalForTransport = 3600.0f;

    void Spawn(TransportType type);
    // The first entry's transport of the type; null when there is none.
    BaseTransport* GetTransport(TransportType type) const;
    // One weighted draw; None when the table is empty.
    TransportType GetNextSpawnType() const;
    // Some transport other than the iceberg is under way.
    bool AnyMoving() const;
    // The first window holding the clock's hour, -1 for none.
    int32_t IndexOfDayCycleWithinMovement() const;
    static bool PlayerHasRequiredLevel(int32_t level) { return level >= PlayerLevelCanSpawnTransport; }
    void ResetVars();
    void ResetWindowTimeIndex() { lastWindowTimeIndex = -1; }
    // A flare was fired from `position`: each moving transport decides whether it reacts.
    void OnInteractPlayer(const engine::Vector3& position);
    // A world is started or continued: the trader's raft is reloaded for the slot, a lost raft goes.
    void OnContinueSaveGame();
    void DisableTradeDovo();
    // On the master: every network transport of the table is destroyed over the network.
    void ClearNetTransport();
    // A scene trip starts.
    void OnStartTravelScene();
    void OnPlayerSpawn(Player& player);
    void OnStart();

    // Developer commands, not called by the game flow.
    void SpawnIcebergImmidiate();
    void DropAirPlaneImmidiate();
    // A trawler crate from (0, 10, 0) to 10 units downstream of the raft, at height 1.
    void DropTraulerImmidiate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The schedules run here: offline or on the room's master.
    static bool RunsSchedules();
    // The passing transports may come now: at sea, not creative, a player of level 10 or more,
    // in play.
    bool MayChooseTransport() const;
    void ChooseForWindow();
};

}  // namespace Torvane::AI::Transport

using Torvane::AI::Transport::TransportManager;
