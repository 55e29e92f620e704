#pragma once

#include <cstdint>
#include <string>

#include "game/world/transport/SidewaysTransport.hpp"

// The trawler: sails past abeam and, asked by a flare it can see, throws one cargo crate that
// lands just downstream of the raft.
class Trauler : public SidewaysTransport {
public:
    Trauler() { type = TransportType::Ship; }

    float relativeAngleSeePlayer = 92.0f;
    float distanceFromDovoCargo = 15.0f;
    std::string traulerDropTemplate;
    bool needDrop = false;
    engine::Vector3 dropSpawnPoint{0.0f};
    engine::Vector3 checkSpawnCargoPoint{0.0f};
    int32_t countSpawnedDrops = 0;  // -1 on the peers that do not own it

    void StartMovement() override;
    void CheckInteract(const engine::Vector3& shootPosition) override;
    bool CanInteract(const engine::Vector3& shootPosition) const override;
    // The shot is within `relativeAngleSeePlayer` of the line back to the start.
    bool SeeShotPlayer(const engine::Vector3& shot) const;
    void SpawnCargo();

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void OnMoved() override;
    void OnStopMovement() override;
    void OnStartMovementReceived() override { countSpawnedDrops = -1; }
};
