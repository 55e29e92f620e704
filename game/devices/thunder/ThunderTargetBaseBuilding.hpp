#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Mesh.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// The lightning rod: while whole it draws the raft's lightning; a strike breaks it and fills the
// batteries of the chargers standing on it.
class ThunderTargetBaseBuilding : public PoolingPiece<Enums::BuildItemId::ThunderTarget, SBIThunderTarget,
                                                      &SavingDataLists::thunderTargets> {
public:
    engine::Ref<engine::SceneObject> fullModel;
    engine::Ref<engine::SceneObject> brokenModel;
    engine::Ref<engine::Transform> thunderTransform;  // where the bolt aims
    bool isBroken = false;
    // The collision shape follows the state.
    engine::Ref<engine::MeshCollider> _meshCollider;
    std::shared_ptr<engine::Mesh> _fullMesh;
    std::shared_ptr<engine::Mesh> _brokenMesh;

    // A strike on this rod, on every peer: the sound, the rod broken and saved, its chargers filled.
    void OnThunderHit();
    // Shows the whole or the broken model and its collision shape.
    void UpdateView();
    // Every live charger whose record stands on this rod fills its battery.
    void FillConnectedChargers() const;
    // Some charger record on this rod, with its live charger, holds a battery.
    bool HasChargerWithBattery() const;

    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIThunderTarget& record) override { record.isBroken = isBroken; }
};

// Some unbroken rod of the world has a charger with a battery standing on it.
bool HasOnDovoNotBrokenThunderTargetWithBattery(const SavingData& world);

}  // namespace Torvane::Building
