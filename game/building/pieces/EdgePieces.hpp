#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/AnchorPiece.hpp"
#include "game/world/WaveObjectMover.hpp"

class PierInteractionObject;

namespace Torvane::Building {

// The pier: a root on the water saved with its world pose, whose gate opens and closes.
class PierBaseBuilding : public PoolingPiece<Enums::BuildItemId::Pier, SBIPier, &SavingDataLists::piers> {
public:
    engine::Ref<PierInteractionObject> _pierInteractionObject;
    engine::Ref<WaveObjectMover> _waveObjectMover;

    bool IsOpen() const { return _isOpen; }
    // Flips the gate's state and writes it into the pier's record, when it has one.
    void ToggleOpen();

    void OnBuildHammer() override;
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;

protected:
    void FillOwnFields(SBIPier& record) override;

private:
    bool _isOpen = false;
    void TurnGate();
};

// The metal anchor: lowered and raised by its use; a root saved with its world pose, always back
// at full health when loaded.
class AnchorMetalBaseBuilding
    : public AnchorPiece<Enums::BuildItemId::AnchorMetal, SBIAnchorMetal, &SavingDataLists::anchorMetals> {
public:
    engine::Ref<::WaveObjectMover> WaveObjectMover;

    // None or ReadyToDown drops the anchor, Downed raises it; Unready does nothing.
    void Use();
    void ChangeState(AnchorFloorState state) { currentState = state; }

protected:
    ::WaveObjectMover* Mover() const override { return WaveObjectMover.get(); }
    void ShowState() override { ResetTriggers(); }

private:
    void ResetTriggers();
};

}  // namespace Torvane::Building
