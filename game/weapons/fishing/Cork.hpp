#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

// A fishing rod's float, as far as putting it back on the rod needs it; casting, bobbing and the
// catch come with the fishing rod.
class Cork : public engine::Behaviour, public engine::RpcReceiver {
public:
    enum class CorkState { None = 0 };

    CorkState currentState = CorkState::None;
    engine::Ref<engine::Transform> corkParent;  // where the float returns on the rod
    engine::Vector3 corkInitPos{0.0f};
    engine::Vector3 corkInitRotation{0.0f};  // Euler degrees
    engine::Vector3 _defaultScale{1.0f};
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::SceneObject> idleWaves;
    engine::Ref<engine::SceneObject> activeWaves;
    engine::Ref<engine::SceneObject> splash;
    engine::Ref<engine::SceneObject> catchCircle;
    bool onWater = false;
    bool isFreeFromRod = false;  // thrown and bobbing freely
    bool gotFish = false;
    bool isSineWave = false;
    bool angryFish = false;

    // Back on the rod here and, from the float's owner, on every other peer.
    void ResetImmidiatly();
    // Back on the rod at once: no state, no routines, effects hidden, the initial local pose and
    // scale under the rod, the body kinematic.
    void RPC_ResetImmidiatly();

    const engine::RpcTableBase& rpcTable() const override;
};
