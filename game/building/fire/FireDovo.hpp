#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/pool/Poolable.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/saveload/BSIFireDovo.hpp"

class PlayerDamagable;

namespace Torvane::Building {

class BasePoolingBuilding;

// A fire burning on one piece. Its owner (the room's master, or the offline game) grows it, hurts
// the players in it, spreads it to neighbouring floors and now and then burns down a piece standing
// on its piece; the other peers show its stage. Its model is shared with its record in the world
// document.
class FireDovo : public AbstractDamagable,
                 public engine::StreamObserver,
                 public engine::Poolable,
                 public engine::NetInstantiateListener {
public:
    bool active = false;
    std::shared_ptr<FireDovoModel> currentModel;
    engine::Ref<BasePoolingBuilding> baseBuilding;
    engine::Ref<engine::SceneObject> _smallFire;
    engine::Ref<engine::SceneObject> _mediumFire;
    engine::Ref<engine::SceneObject> _bigFire;
    std::vector<engine::Ref<PlayerDamagable>> playersInFire;
    float damagePlayerTick = 0.0f;
    float destroyObjectTick = 0.0f;
    float splitFireTick = 0.0f;

    bool Extinguish() const { return extinguish_; }
    void SetExtinguish(bool extinguish) { extinguish_ = extinguish; }

    // Binds the fire to its piece and model, starts its sound and shows its flames.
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
    void ResetFireTicks();
    // Lights one neighbouring floor piece (`onlyOne`) or every one; with `canUpstair` ceilings too.
    void SplitFire(bool canUpstair, bool onlyOne);
    // The pieces of the types around the source piece, in collider order (a piece may repeat); with
    // `equalsY` only those at the source's rounded height.
    static std::vector<BasePoolingBuilding*> GetNearestBuildings(const BasePoolingBuilding& source,
                                                                 const std::vector<Enums::BuildItemId>& types,
                                                                 bool equalsY);
    // Burns down the first piece at or below the burning one, in the seed's shuffled order, that is
    // not a deck or wall piece; the owner in a room sends the seed to the others first.
    void DestroyInFireObject(int32_t seed);
    static float GetBurningDamage(FireDovoStage stage);
    float GetTimeSplitThink() const;
    void SetBuilding(BasePoolingBuilding* piece) { baseBuilding = piece; }

    void RPC_RequestBaseBuildingSync();
    void RPC_SetBaseBuilding(int32_t buildingId);
    void RPC_DestroyInFireObject(int32_t seed);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    void OnDespawned() override;
    // Handed back to the network pool, the fire falls silent as it does in the local pool.
    void OnNetDestroy() override { OnDespawned(); }
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool extinguish_ = false;
    engine::EventInstance sound_;

    void BurnDown(int32_t seed);
    void StopSound(engine::StopMode mode);
};

}  // namespace Torvane::Building
