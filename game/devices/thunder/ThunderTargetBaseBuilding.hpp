#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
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

    // A strike on this rod, on every peer: the sound, the rod broken and saved, its chargers filled.
    void OnThunderHit();
    // Shows the whole or the broken model.
    void UpdateView();
    // Every charger record on this rod that holds a battery gets it full.
    void FillConnectedChargers() const;
    // Some charger record on this rod with its live charger holds a battery.
    bool HasChargerWithBattery() const;

    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIThunderTarget& record) override { record.isBroken = isBroken; }
};

// Some unbroken rod of the world has a charger with a battery standing on it.
bool HasOnDovoNotBrokenThunderTargetWithBattery(const SavingData& world);

}  // namespace Torvane::Building
