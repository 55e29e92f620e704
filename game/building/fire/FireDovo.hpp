#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/saveload/BSIFireDovo.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;

// A fire burning on one piece, as far as water puts it out and a removal ends it: its model is
// shared with its record in the world document. Growth, spreading and burning down come with the
// raft fire itself.
class FireDovo : public AbstractDamagable {
public:
    bool active = false;
    std::shared_ptr<FireDovoModel> currentModel;
    engine::Ref<BasePoolingBuilding> baseBuilding;
    engine::Ref<engine::SceneObject> _smallFire;
    engine::Ref<engine::SceneObject> _mediumFire;
    engine::Ref<engine::SceneObject> _bigFire;

    bool Extinguish() const { return extinguish_; }

    // Binds the fire to its piece and model and starts it.
    void Init(BasePoolingBuilding* piece, std::shared_ptr<FireDovoModel> model);
    // Exactly one flame object of the stage shows; `None` changes nothing.
    void UpdateView();
    // Water and fat act on the fire; any other type only stops its growth. A peer that does not
    // own the fire's view forwards the hit to the owner.
    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3& hitPoint,
                    const engine::Vector3& normal) override;
    // Forwarded to the owner; no effect there.
    void TakeFlatDamage(float damage, DamageType damageType) override;
    bool IsDead() const override { return !currentModel || currentModel->hp <= 0.0f; }
    // Puts the fire out: its record leaves the world document and the fire object goes away.
    void Die();
    // The next stage at full health.
    void NextStage();

    const engine::RpcTableBase& rpcTable() const override;

private:
    bool extinguish_ = false;
};

}  // namespace Torvane::Building
