#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/weapons/fishing/FishData.hpp"

class FishingRod;
class FishingZone;
class Player;

namespace engine {
class NetworkView;
class Rigidbody;
class SceneObject;
class SpringJoint;
class Transform;
}  // namespace engine

namespace Torvane::UI {
class FishCatchZone;
}

// A fishing rod's float: thrown by the rod, it bobs on the water, runs the bite states and moves
// in the catching game under the player's steering and the fish's pull. Its states and timers run
// on the float's owner only; the others see the replayed throw, the start of the catch and the
// return to the rod.
class Cork : public engine::Behaviour, public engine::RpcReceiver {
public:
    enum class CorkState { None = 0, WaitFishAttack = 1, FishAttack = 2, AngryFish = 3 };

    CorkState currentState = CorkState::None;
    engine::Ref<engine::Transform> corkParent;  // where the float returns on the rod
    engine::Ref<::FishingRod> FishingRod;
    engine::Ref<engine::Rigidbody> cachedRigidbody;
    engine::Ref<engine::Transform> corkTop;  // where the line is tied
    engine::Ref<engine::SpringJoint> joint;
    engine::Ref<engine::SceneObject> activeWaves;
    engine::Ref<engine::SceneObject> idleWaves;
    engine::Ref<engine::SceneObject> splash;
    bool angryFish = false;
    bool corkDown = false;
    bool corkUp = false;
    engine::Vector3 corkPos{0.0f};
    float corkX = 0.0f;
    float fishAttackTimer = 0.0f;
    float fishAttackWaitTimer = 0.0f;
    float fishDirection = -1.0f;
    float fishDirectionChangeSpeed = 1.0f;
    float fishSpeed = 1.0f;
    engine::Ref<::FishingZone> fishZone;
    bool isFreeFromRod = false;  // thrown and bobbing freely
    bool gotFish = false;
    float multiplier = 1.0f;
    bool randomizeHeight = false;
    bool randomizeRotation = false;
    float rnd = 0.0f;
    bool onWater = false;
    float rodX = 0.0f;
    float ropeLength = 0.0f;
    engine::Vector3 thisLocalPosition{0.0f};
    engine::Vector3 thisRotation{0.0f};
    engine::Vector3 thisTransformPosition{0.0f};
    float speed = 0.0f;
    float xMove = 0.0f;
    float yMove = 0.0f;
    float yMovePrev = 0.0f;
    engine::Vector3 corkInitPos{0.0f};
    engine::Vector3 corkInitRotation{0.0f};  // Euler degrees
    bool isSineWave = false;
    engine::Ref<Torvane::UI::FishCatchZone> CatchZone;
    engine::Ref<Player> playerOwner;
    engine::Ref<engine::NetworkView> netView;
    engine::Vector3 _defaultScale{0.27189f};

    void ChangeState(CorkState newState);
    void SetupDifficulty(const Torvane::DifficultyFishingConfig& config);
    // Back on the rod here and, from the float's owner, on every other peer.
    void ResetImmidiatly();
    // Back on the rod at once: no state, no routines, effects hidden, the initial local pose and
    // scale under the rod, the body kinematic, the catch circle hidden.
    void RPC_ResetImmidiatly();
    void RPC_FishingRod_StartCatch();
    // The float touched this object: a raft piece ends the rod's wait, the sea starts the bob.
    void OnTouched(const engine::SceneObject& surface);
    // The float entered this trigger: the sea's swimming zone is water as a water surface is.
    void OnEntered(const engine::SceneObject& zone);
    // The line keeps its current length.
    void LockLine();
    float DistanceToRod() const;

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool IsOwnCopy() const;
    void LandOnWater();
    void Dip(float minSpeed, float maxSpeed, float dt);
    void BiteStep(float dt);
    void CatchStep(float dt);
    void FreeBob(float dt);
    void EffectsStep();
    void CatchCircleStep();
    float WaveOffset() const;
    float WaveTilt() const;
};
