#pragma once

#include "engine/math/Quaternion.hpp"
#include "game/world/transport/BaseTransport.hpp"

// A transport that passes the raft's left side at a distance and sails on past its downstream
// side, moving along its own right-hand axis: the iceberg and the trawler.
class SidewaysTransport : public BaseTransport {
public:
    float yOffset = 0.0f;
    float howLongFromDovoLeft = 600.0f;
    float howLongFromDovoUp = 600.0f;
    float despawnPointOffset = 50.0f;
    float speed = 10.0f;
    engine::Vector3 spawnPoint{0.0f};
    engine::Vector3 despawnPoint{0.0f};

    void StartMovement() override;
    // Stops where it is: its sounds at once, hidden, the despawn callback.
    void StopMovement();
    void RPC_OnStartMovement(const engine::Vector3& position, const engine::Quaternion& rotation);

    const engine::RpcTableBase& rpcTable() const override;

protected:
    // The end of the path before `despawnPointOffset`.
    engine::Vector3 PathEnd() const;
    // Each frame of the passage, after the move.
    virtual void OnMoved() {}
    // The passage ended, before the despawn callback.
    virtual void OnStopMovement() {}
    // The pose received by the peers that do not own the transport.
    virtual void OnStartMovementReceived() {}
    void OnCheckActiveState() override;
    void Update() override;

    template <class T>
    static engine::RpcTable<T> SidewaysRpcTable() {
        engine::RpcTable<T> table = TransportRpcTable<T>();
        table.Add("RPC_OnStartMovement", engine::RpcSender::Owner,
                  static_cast<void (T::*)(const engine::Vector3&, const engine::Quaternion&)>(
                      &SidewaysTransport::RPC_OnStartMovement));
        return table;
    }

private:
    void SendStartPose();
};
