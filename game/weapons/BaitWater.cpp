#include "game/weapons/BaitWater.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/Shark.hpp"

namespace Torvane::Weapons {

const engine::RpcTableBase& BaitWater::rpcTable() const {
    static const auto table = engine::RpcTable<BaitWater>().Add("DestroyBait", engine::RpcSender::AnyMember,
                                                                &BaitWater::DestroyBait);
    return table;
}

void BaitWater::Awake() {
    netView = GetComponent<engine::NetworkView>();
}

void BaitWater::Update() {
    if (!isAttacked) return;
    timerAttack += engine::App::Current().time().deltaTime();
    if (timerAttack <= timeSharkAttack || !_shark) return;
    const engine::Ref<Shark> shark = _shark;
    shark->AddPoisonFromBite();
    shark->OnEndAttackBites();
    if (shark) shark->SetNextBaitAttack();
}

void BaitWater::SetAttacked(bool attacked, Shark* shark) {
    isAttacked = attacked;
    _shark = shark;
}

void BaitWater::UpdateAttackPointPosRotation(const engine::Transform& sharkTransform) {
    if (!AttackPointTransform) return;
    const engine::Vector3 bait = transform().position();
    engine::Vector3 toShark = sharkTransform.position() - bait;
    toShark.y = 0.0f;
    const engine::Vector3 direction =
        engine::Magnitude(toShark) < 0.00001f ? engine::Vector3{0.0f} : engine::Normalized(toShark);
    const engine::Vector3 point = bait + engine::vec3::down * height + direction * offset;
    AttackPointTransform->SetPosition(point);
    if (engine::SqrMagnitude(bait - point) > 0.0f)
        AttackPointTransform->SetRotation(engine::LookRotation(bait - point));
}

void BaitWater::OnEndAttacked() {
    isAttacked = false;
    DestroyBait();
}

void BaitWater::DestroyBait() {
    if (LobbyController::InRoom() && netView && netView->viewId() > 0) {
        if (netView->IsMine())
            engine::RoomService::Get().Destroy(gameObject());
        else if (const engine::RoomPlayer* owner = netView->owner())
            netView->RPC("DestroyBait", *owner);
        return;
    }
    engine::Destroy(gameObject());
}

}  // namespace Torvane::Weapons
