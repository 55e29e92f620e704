#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/building/AnchorFloorState.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/DamagablePiece.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

// The floor anchor: dropped into the sea, later cut loose, re-armed with an anchor item. A root of
// the raft graph with health; its record holds its world pose and its state.
class AnchorFloorBaseBuilding
    : public DamagablePiece<
          PoolingPiece<Enums::BuildItemId::AnchorFloor, SBIAnchorFloor, &SavingDataLists::anchorFloors>> {
    using Base = DamagablePiece<
        PoolingPiece<Enums::BuildItemId::AnchorFloor, SBIAnchorFloor, &SavingDataLists::anchorFloors>>;

public:
    static constexpr const char* kFallTrigger = "Fall";
    static constexpr const char* kCutTrigger = "Cut";

    AnchorFloorState currentState = AnchorFloorState::None;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> anchor;
    engine::Ref<engine::SceneObject> anchorPhantom;  // shown while a player re-arms the anchor
    engine::Ref<engine::Collider> anchorCollider;
    engine::Ref<engine::SceneObject> rope;  // may be absent
    engine::Ref<WaveObjectMover> waveObjectMover;

    void Fill() override;
    void OnBuildHammer() override;
    void OnDeactivated() override;
    // Active with the record's id, health and state; a lowered anchor drops again.
    void Load(const SavingBuildableItem& record) override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void WriteRecordPose(SavingBuildableItem& record) const override;
    // The state goes into the record; the health does not.
    void WriteSavingData(SavingBuildableItem& record) const override;

    void UpdateView();
    // Drops a ready anchor, cuts a lowered one; an unready one does nothing.
    void Use();
    // The view follows only a real change.
    void ChangeState(AnchorFloorState state);
    void SetVisiblePhantom(bool shown);

protected:
    void FillOwnFields(SBIAnchorFloor& record) override;
};

}  // namespace Torvane::Building
