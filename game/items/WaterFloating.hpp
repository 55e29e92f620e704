#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/tasks/Routine.hpp"

namespace engine {
class NetworkView;
class Rigidbody;
class Transform;
}  // namespace engine
class BasePickable;
class Player;
class SmoothPositionView;

// The floating behaviour of everything adrift: it drifts with the current towards -x, sinks under
// the raft it runs into and rises again, can be caught by the thrown hook and pulled to the raft,
// and is sent back upstream when it drifts too far. `WaterFloatingSystem` moves it once per
// physics step.
class WaterFloating : public engine::Behaviour,
                      public engine::RpcReceiver,
                      public engine::NetInstantiateListener {
public:
    static constexpr float kRopeBreakDistance = 35.0f;

    engine::Ref<BasePickable> pickable;
    bool activeOnStart = true;
    bool atNet = false;
    engine::Ref<engine::Transform> center;  // where the hook attaches
    bool goDown = false;
    bool isHooked = false;     // a hook holds it (shared with every peer)
    bool reachedDovo = false;  // against or under the raft
    float speed = 0.01f;
    float prevSpeed = 0.0f;  // the speed before an anchor was lowered
    int32_t triggersIn = 0;  // raft trigger volumes it is inside
    float targetDepth = 0.0f;
    float currentDepth = 1.0f;  // the height it is held at; 1 is the surface
    float startingSpeed = 0.01f;
    bool isFloating = false;
    engine::Ref<engine::Rigidbody> rig;
    float startingTargetDeep = 0.0f;
    bool isAnchorDown = false;
    bool isChangedSpeed = false;  // the speed ramps towards its anchor value
    bool NeedRespawnAfterPickup = false;
    bool forcePulling = false;  // a player pulls it (shared with every peer)
    engine::Ref<Player> instigator;
    engine::Ref<engine::NetworkView> netView;
    engine::Ref<SmoothPositionView> smoothPositionView;
    bool isActive = false;

    // Starts floating at the surface.
    void Init();
    void AnchorDown();
    void AnchorUp();
    // Kinematic also stops the body; an unchanged state does nothing.
    void SetKinematic(bool kinematic);

    // The flying hook touched this object.
    void OnHooked();
    void SetHookedState(bool state);
    // Lets the hook go on every peer; the hook comes back to the hand, worn when `damagedHook`.
    void UnHook(bool damagedHook);
    // The local player starts or stops pulling this object in.
    void SetPullingState(bool pulling);
    // Sends the object back upstream.
    void Respawn();

    // One physics step of the batch; the check step runs the on-raft and out-of-bounds tests.
    void Step(float dt, bool weatherPaused, bool checkStep, float upstreamX, float upstreamZ,
              float raftCenterX);

    void RPC_SetHookedState(bool state);
    void RPC_UnHook(bool damagedHook);
    void RPC_SetPullingState(bool pullingState, int32_t viewId, const engine::MessageInfo& info);
    void RPC_RespawnOnMasterClient();
    const engine::RpcTableBase& rpcTable() const override;
    // Each life over the network, a reused copy's too, takes the room it is in and the props group.
    void OnNetInstantiate() override;
    // A life over the network ends: nobody pulled it and no pickup asked for a respawn.
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    // The network view when in a room, and the props group as parent when there is one.
    void JoinRoomAndProps();
    bool SendsMessages() const;
    void UnHookLocal(bool damagedHook);
    void ApplyPull(bool pullingState, int32_t viewId);
    void RespawnDecision();
    void AnchorRamp(float dt);
    void Drift(float dt);
    void HookStep();
    void SurfaceCheck();
    void RestartRise();
    void RestartSink();
    void StopSequences();
    engine::Routine RiseSequence();
    engine::Routine SinkSequence();
    engine::Routine LeaveDovoLater();
    void MoveTo(float x, float y, float z);
    bool LocalInstigator() const;

    std::optional<bool> kinematicCache_;
    engine::RoutineHandle rise_;
    engine::RoutineHandle sink_;
    engine::RoutineHandle leaveDovo_;
};

// A collider on a floating object that the flying hook can catch.
class HookableTrigger : public engine::Behaviour {
public:
    engine::Ref<WaterFloating> waterFloating;

    void OnHooked() {
        if (waterFloating) waterFloating->OnHooked();
    }
};
