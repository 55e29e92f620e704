#pragma once

#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "game/building/AnchorFloorState.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/DamagablePiece.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/world/PropsController.hpp"

namespace Torvane::Building {

// What both anchor pieces share: a root saved with its world pose and its state, back at full health
// when loaded; a lowered one drops again and is counted by the debris spawner.
template <Enums::BuildItemId T, class Record, auto List>
class AnchorPiece : public DamagablePiece<PoolingPiece<T, Record, List>> {
protected:
    using Base = DamagablePiece<PoolingPiece<T, Record, List>>;

public:
    static constexpr const char* kFallTrigger = "Fall";
    static constexpr const char* kCutTrigger = "Cut";

    AnchorFloorState currentState = AnchorFloorState::None;
    engine::Ref<engine::Animator> animator;

    void PlaceFromRecord(const SavingBuildableItem& record) override {
        floor_detail::PlaceAtWorldPose(this->transform(), record, FloorLoadRotation::Saved);
    }
    void WriteRecordPose(SavingBuildableItem& record) const override {
        floor_detail::WriteWorldPose(this->transform(), record);
    }
    // The state goes into the record; the health does not.
    void WriteSavingData(SavingBuildableItem& record) const override {
        if (auto* own = dynamic_cast<Record*>(&record)) own->state = currentState;
    }

protected:
    // The record's health back to full, then the base load and the record's state.
    void LoadAtFullHealth(const SavingBuildableItem& record) {
        if (std::vector<Record>* list = this->RecordList(false))
            for (Record& own : *list)
                if (&own == &record) own.health = BaseBuildingDamagable::MAX_HEALTH;
        Base::Load(record);
        const auto* own = dynamic_cast<const Record*>(&record);
        currentState = own ? own->state : AnchorFloorState::ReadyToDown;
    }
    void DropAgainWhenLowered() {
        if (currentState != AnchorFloorState::Downed) return;
        if (animator) animator->SetTrigger(kFallTrigger);
        PropsController::TellAnchor(true);
    }
};

}  // namespace Torvane::Building
