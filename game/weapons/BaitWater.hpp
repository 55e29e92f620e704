#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/RpcTable.hpp"

namespace engine {
class Collider;
class NetworkView;
class Rigidbody;
struct Collision;
}  // namespace engine
class Shark;

namespace Torvane::Weapons {

// A thrown bait floating on the water: the shark that reaches it eats it for `timeSharkAttack`
// seconds, then the bait is gone.
class BaitWater : public engine::Behaviour,
                  public engine::RpcReceiver,
                  public engine::NetInstantiateListener {
public:
    bool isPoisoned = false;
    engine::Ref<engine::Transform> AttackPointTransform;  // where a shark eats, facing the bait
    engine::Ref<engine::Rigidbody> cachedRB;
    bool onWater = false;
    engine::Vector3 rotationOnWater{0.0f};
    engine::Vector3 rotationDir{0.0f, 0.0f, 1.0f};  // axis weights of the wave tilt
    float h1 = 0.0f;
    float h2 = 0.0f;
    float currentDepth = 0.0f;  // the floating height
    bool isAttacked = false;
    float timerAttack = 0.0f;
    float timeSharkAttack = 60.0f;
    engine::Ref<Shark> _shark;
    float height = 0.4f;  // how far below the bait the eating point lies
    float offset = 2.0f;  // how far towards the shark

    void SetAttacked(bool attacked, Shark* shark);
    // Places the eating point below the bait on the side of the shark, looking at the bait.
    void UpdateAttackPointPosRotation(const engine::Transform& sharkTransform);
    void OnEndAttacked();
    // The owner destroys it over the network, another peer asks the owner; offline a plain destroy.
    void DestroyBait();
    // A peer's request: only the owner acts on it.
    void RPC_DestroyBait();

    const engine::RpcTableBase& rpcTable() const override;
    // A network life ends: the bait is thrown again from the template's state.
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The sea is a trigger zone: entering it is landing on the water.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void LandOnWater();
    void Float();
    engine::Ref<engine::NetworkView> netView;
    int templateLayer_ = 0;
    bool templateKinematic_ = false;
    engine::Vector3 templateAttackPoint_{0.0f};
};

}  // namespace Torvane::Weapons
