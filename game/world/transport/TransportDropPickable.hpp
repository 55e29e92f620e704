#pragma once

#include "engine/math/Vector.hpp"
#include "game/items/BasePickable.hpp"

class GenItemInfo;
class WaterFloating;

namespace engine {
class Rigidbody;
}

// A cargo crate from a passing transport: sent to a point on the water, it then floats like
// debris until a player takes its contents.
class TransportDropPickable : public BasePickable {
public:
    engine::Ref<WaterFloating> waterFloating;
    engine::Ref<engine::Rigidbody> rig;

    bool CanPickup() const override { return true; }
    void OnPickUp(Player& player) override;

    // Sends the crate to `targetPos` here and, from the owner of its view, on every peer.
    void Spawn(const engine::Vector3& targetPos);
    void RPC_InitTargetPosition(const engine::Vector3& targetPos);
    // One cell per cargo entry, each count drawn from [minCount, maxCount); the owner sends them.
    void SpawnItems();

    const engine::RpcTableBase& rpcTable() const override;
    // A network life ends: the crate waits held in place, as the template makes it.
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual const GenItemInfo* CargoTable() const = 0;
    // The crate's way to the target, after its contents are rolled.
    virtual void MoveToTarget(const engine::Vector3& targetPos) = 0;
    // It floats from here on, as a prop of the floating-props spawner.
    void StartFloating();
};
