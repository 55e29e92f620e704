#pragma once

#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "game/building/AnchorFloorState.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/DamagablePiece.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/WaveObjectMover.hpp"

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

    void OnBuildHammer() override {
        currentState = AnchorFloorState::ReadyToDown;
        Base::OnBuildHammer();
        floor_detail::InitWave(Mover());
        if (this->damagable) this->damagable->SetHP(BaseBuildingDamagable::MAX_HEALTH);
        ShowState();
    }
    void OnDeactivated() override {
        Base::OnDeactivated();
        currentState = AnchorFloorState::ReadyToDown;
        if (this->damagable) this->damagable->RestoreHP();
        ShowState();
    }
    // Back at full health with the record's state; a lowered anchor drops again and is counted.
    void Load(const SavingBuildableItem& record) override {
        if (std::vector<Record>* list = this->RecordList(false))
            for (Record& own : *list)
                if (&own == &record) own.health = BaseBuildingDamagable::MAX_HEALTH;
        Base::Load(record);
        floor_detail::InitWave(Mover());
        const auto* own = dynamic_cast<const Record*>(&record);
        currentState = own ? own->state : AnchorFloorState::ReadyToDown;
        ShowState();
        if (currentState != AnchorFloorState::Downed) return;
        if (animator) animator->SetTrigger(kFallTrigger);
        PropsController::TellAnchor(true);
    }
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
    void FillOwnFields(Record& record) override {
        record.pid = -1;
        WriteRecordPose(record);
        record.state = AnchorFloorState::ReadyToDown;
        record.health = BaseBuildingDamagable::MAX_HEALTH;
    }
    virtual WaveObjectMover* Mover() const = 0;
    // The piece's view follows its state.
    virtual void ShowState() = 0;
};

}  // namespace Torvane::Building
