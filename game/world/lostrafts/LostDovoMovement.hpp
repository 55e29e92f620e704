#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/world/transport/BaseTransport.hpp"

namespace Torvane::LostRafts {

class LostDovo;

#define LOST_DOVO_MOVEMENT_STATES(X) X(None, 0) X(MoveToDespawn, 1) X(Stopped, 2) X(Despawn, 3)
DRIFTWOOD_ENUM(LostDovoMovementState, int32_t, LOST_DOVO_MOVEMENT_STATES)
#undef LOST_DOVO_MOVEMENT_STATES

// The drift of a lost raft past the players' raft, on a straight path beside it: it stops while
// somebody is aboard or an anchor is down and despawns at the end of the path. Every peer drifts
// its own copy; the owner streams the state changes with its position.
class LostDovoMovement : public BaseTransport, public engine::StreamObserver {
public:
    static constexpr float kDespawnDistance = 2.0f;

    LostDovoMovementState currentState = LostDovoMovementState::None;
    LostDovoMovementState lastState = LostDovoMovementState::None;
    float yMovememnt = 0.0f;
    float pathLength = 100.0f;
    engine::Vector3 spawnPoint{0.0f};
    engine::Vector3 despawnPoint{0.0f};
    bool isLeftSide = false;
    engine::Ref<LostDovo> _dovo;
    bool canMoveDespawn = false;
    float _speedMovement = 5.0f;
    bool isCheckActiveState = true;

    LostDovoMovement() { type = TransportType::LostDovo; }

    bool IsMoving() const override {
        return currentState == LostDovoMovementState::MoveToDespawn ||
               currentState == LostDovoMovementState::Despawn;
    }
    // On the master or offline: picks the side and the path and starts the drift everywhere.
    void StartMovement() override;
    // Every peer: builds the raft once and places it at the start of the path.
    void RPC_OnStartMovement(const engine::Vector3& spawn, const engine::Vector3& despawn);
    void ChangeState(LostDovoMovementState state);
    // The despawn callback, then the owner destroys the raft everywhere; offline it goes here.
    void Despawn();
    void RPC_DestroyOnOwner();

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnSetActive() override;
    void OnCheckActiveState() override;

private:
    void OnAnchorsDowned(int32_t count);
    void OnAnchorsUpped(int32_t count);
    bool HasPlayers() const;
    void ShowIndicator();
    void HideIndicator();

    bool startDriftPending_ = false;
};

}  // namespace Torvane::LostRafts

using Torvane::LostRafts::LostDovoMovement;
