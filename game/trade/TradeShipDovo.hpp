#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/world/transport/BaseTransport.hpp"

class TraderOnDovo;
class WelcomeDovoTrigger;
namespace engine {
class Collider;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

#define TRADE_SHIP_DOVO_STATES(X) \
    X(None, 0)                    \
    X(MoveToDespawn, 1)           \
    X(MoveToDovo, 2)              \
    X(StopOnDovo, 3)              \
    X(Despawn, 4)
DRIFTWOOD_ENUM(TradeShipDovoState, uint8_t, TRADE_SHIP_DOVO_STATES)
#undef TRADE_SHIP_DOVO_STATES

struct TradeShipDovoPathInfo {
    engine::Vector3 spawnPoint{0.0f};
    engine::Vector3 despawnPoint{0.0f};
    bool isLeftSide = false;
    engine::Vector3 targetPosition{0.0f};  // the mooring point
    engine::Quaternion targetRotation = engine::kIdentityRotation;
};

// The boarding box and the raft's solid colliders, which are off while it passes or leaves.
struct TradeShipDovoTriggers {
    engine::Ref<::WelcomeDovoTrigger> WelcomeDovoTrigger;
    std::vector<engine::Ref<engine::Collider>> dovoColliders;

    // Gathers every non-trigger collider below `root`.
    void Fill(engine::SceneObject& root);
    void SetSolid(bool solid) const;
};

// The trader's raft: passes the players' raft at a distance until a flare or a wave calls it
// alongside, or heads straight for an open pier; moors beside the outermost piece on its side and
// leaves once the captain has said goodbye and nobody is aboard. Only the owner of its view moves
// it; the others see its pose through the network and its flag and state through its stream.
class TradeShipDovo : public BaseTransport, public engine::StreamObserver {
public:
    static constexpr float kSpeed = 10.0f;
    static constexpr float kTurnDistance = 2.0f;
    static constexpr float kMooredDistance = 1.0f;

    TradeShipDovo() { type = TransportType::TradeDovo; }

    TradeShipDovoState currentState = TradeShipDovoState::None;
    float yMovememnt = 0.0f;
    float pathLength = 100.0f;
    float distanceAfterPlayer = 10.0f;
    float offsetFromDovoFloor = 6.0f;
    bool canMoveToDovo = false;  // a flare may call it now
    float howLongFromDovoLeft = 30.0f;
    engine::Ref<::TraderOnDovo> TraderOnDovo;
    bool sayGoodbayLater = false;
    TradeShipDovoTriggers triggerController;
    int32_t dayOfGameSpawned = 0;
    std::optional<TradeShipDovoPathInfo> currentPath;

    void StartMovement() override;
    bool IsMoving() const override;
    void CheckInteract(const engine::Vector3& shootPosition) override;
    // It passes with a flare allowed and the position is ahead or at most `distanceAfterPlayer`
    // behind it.
    bool CanInteract(const engine::Vector3& position) const override;
    void ChangeState(TradeShipDovoState state);
    void Despawn();
    // Straight onto the path's mooring pose.
    void WarpToDovo();
    // A missing path becomes a new blank one.
    void LoadPathInfo(const std::optional<TradeShipDovoPathInfo>& path);
    void SetTargetPosition(const engine::Vector3& position);
    void SetTargetRotation(const engine::Quaternion& rotation);
    void GameStartedLoaded(int32_t slot);

    static engine::Vector3 FindNearestPointOnLine(const engine::Vector3& origin, const engine::Vector3& end,
                                                  const engine::Vector3& point);
    // The outermost floor-like piece on the current path's side, beyond `xLimit` along the path;
    // none without a path or such a piece.
    Torvane::Building::BasePoolingBuilding* GetNearestFloor(const engine::Vector3& sourcePos,
                                                            float xLimit) const;
    // Takes the path passing nearest an open pier and heads for the raft; nothing without one.
    void UpdatePathByPierce(std::span<const TradeShipDovoPathInfo> paths);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    void RPC_CheckInteract(const engine::Vector3& shootPosition);

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSetActive() override;

private:
    void SetMooringTarget(const engine::Vector3& piecePosition);
    void PlaceAtPathStart();
    void StepMoored();
    void StepToDovo(float step);
    void StepToDespawn(float step);
    void ShowIndicator(bool shown);
    // A flare may call a raft still passing once this frame is over.
    engine::Routine AllowCallAtEndOfFrame();
};
