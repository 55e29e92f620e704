#include "game/building/fire/FireDovo.hpp"

#include <utility>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Building {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

const engine::RpcTableBase& FireDovo::rpcTable() const {
    static const auto table = DamagableRpcTable<FireDovo>();
    return table;
}

void FireDovo::Init(BasePoolingBuilding* piece, std::shared_ptr<FireDovoModel> model) {
    baseBuilding = piece;
    currentModel = std::move(model);
    active = true;
    extinguish_ = false;
    UpdateView();
}

void FireDovo::UpdateView() {
    if (!currentModel) return;
    const FireDovoStage stage = currentModel->stageFire;
    if (stage == FireDovoStage::None) return;
    Show(_smallFire, stage == FireDovoStage::Small);
    Show(_mediumFire, stage == FireDovoStage::Medium);
    Show(_bigFire, stage == FireDovoStage::Big);
}

void FireDovo::NextStage() {
    if (!currentModel) return;
    currentModel->timerNextStage = 0.0f;
    if (currentModel->stageFire == FireDovoStage::Small)
        currentModel->stageFire = FireDovoStage::Medium;
    else if (currentModel->stageFire == FireDovoStage::Medium)
        currentModel->stageFire = FireDovoStage::Big;
    currentModel->hp = 100.0f;
}

void FireDovo::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                          const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (OwnedElsewhere()) {
        if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
        return;
    }
    if (!active || !currentModel) return;
    extinguish_ = true;
    FireDovoModel& model = *currentModel;
    switch (damageType) {
        case DamageType::BucketWater:
            model.hp = 0.0f;
            extinguish_ = false;
            break;
        case DamageType::CupWater:
        case DamageType::BottleWater:
            if (model.stageFire == FireDovoStage::Small) {
                model.hp = 0.0f;
            } else {
                model.stageFire =
                    model.stageFire == FireDovoStage::Big ? FireDovoStage::Medium : FireDovoStage::Small;
                model.hp = 100.0f;
            }
            UpdateView();
            extinguish_ = false;
            break;
        case DamageType::CupFat:
            NextStage();
            UpdateView();
            extinguish_ = false;
            break;
        default:
            break;
    }
    if (IsDead()) Die();
}

void FireDovo::TakeFlatDamage(float damage, DamageType damageType) {
    if (OwnedElsewhere()) ForwardTakeFlatDamage(damage, damageType);
}

void FireDovo::Die() {
    if (currentModel) {
        currentModel->timerNextStage = 0.0f;
        currentModel->hp = 0.0f;
    }
    active = false;
    extinguish_ = false;
    if (SaveLoadManager* save = SaveLoadManager::Instance(); save && baseBuilding)
        save->Notify_FireDie(baseBuilding->id);
    if (LobbyController::InRoom() && networkView() && networkView()->IsMine()) {
        engine::RoomService::Get().Destroy(gameObject());
        return;
    }
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
        pool->Despawn(gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace Torvane::Building
