#pragma once

#include "engine/math/Quaternion.hpp"
#include "game/world/transport/BaseTransport.hpp"

class AirplaneDropSpawner;
class AirplaneSound;

// Crosses the sky near the raft; a flare ahead of it, or at most `distanceAfterPlayer` behind,
// makes the owner's airplane drop one crate per flight.
class AirPlane : public BaseTransport {
public:
    AirPlane() { type = TransportType::Airplane; }

    float yOffset = 60.0f;
    float pathLength = 100.0f;
    float speed = 20.0f;
    float radiusOffset = 10.0f;
    float distanceAfterPlayer = 10.0f;
    bool canDrop = false;
    engine::Ref<::AirplaneSound> AirplaneSound;
    engine::Ref<::AirplaneDropSpawner> AirplaneDropSpawner;
    engine::Vector3 spawnPoint{0.0f};
    engine::Vector3 despawnPoint{0.0f};

    void StartMovement() override;
    void CheckInteract(const engine::Vector3& shootPosition) override;
    bool CanInteract(const engine::Vector3& shootPosition) const override;
    void StopMovement();
    void RPC_OnStartMovement(const engine::Vector3& position, const engine::Quaternion& rotation);

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void OnCheckActiveState() override;
    void Update() override;
};
