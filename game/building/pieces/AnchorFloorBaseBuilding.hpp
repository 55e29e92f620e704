#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/building/pieces/AnchorPiece.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

// The floor anchor: dropped into the sea, later cut loose, re-armed with an anchor item. A root of
// the raft graph with health; its record holds its world pose and its state.
class AnchorFloorBaseBuilding
    : public AnchorPiece<Enums::BuildItemId::AnchorFloor, SBIAnchorFloor, &SavingDataLists::anchorFloors> {
public:
    engine::Ref<engine::SceneObject> anchor;
    engine::Ref<engine::SceneObject> anchorPhantom;  // shown while a player re-arms the anchor
    engine::Ref<engine::Collider> anchorCollider;
    engine::Ref<engine::SceneObject> rope;  // may be absent
    engine::Ref<WaveObjectMover> waveObjectMover;

    void Fill() override;
    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;

    void UpdateView();
    // Drops a ready anchor, cuts a lowered one; an unready one does nothing.
    void Use();
    // The view follows only a real change.
    void ChangeState(AnchorFloorState state);
    void SetVisiblePhantom(bool shown);

protected:
    WaveObjectMover* Mover() const override { return waveObjectMover.get(); }
    void ShowState() override { UpdateView(); }
};

}  // namespace Torvane::Building
