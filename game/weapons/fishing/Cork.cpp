#include "game/weapons/fishing/Cork.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace {

void Hide(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

const engine::RpcTableBase& Cork::rpcTable() const {
    static const auto table = engine::RpcTable<Cork>().Add("RPC_ResetImmidiatly", engine::RpcSender::Owner,
                                                           &Cork::RPC_ResetImmidiatly);
    return table;
}

void Cork::ResetImmidiatly() {
    RPC_ResetImmidiatly();
    auto* view = GetComponent<engine::NetworkView>();
    if (view && view->IsMine()) view->RPC("RPC_ResetImmidiatly", engine::RpcTarget::Others);
}

void Cork::RPC_ResetImmidiatly() {
    currentState = CorkState::None;
    StopAllRoutines();
    onWater = false;
    isFreeFromRod = false;
    gotFish = false;
    isSineWave = false;
    angryFish = false;
    Hide(idleWaves);
    Hide(activeWaves);
    Hide(splash);
    engine::Transform& self = transform();
    self.SetParent(corkParent.get(), false);
    if (body) body->SetIsKinematic(true);
    self.SetLocalPosition(corkInitPos);
    self.SetLocalEulerAngles(corkInitRotation);
    self.SetLocalScale(_defaultScale);
    Hide(catchCircle);
}
