#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/DamagablePiece.hpp"
#include "game/building/pieces/FloorTutorialLimit.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

// How a floor stands when rebuilt: square floors take the default floor rotation, triangles
// their saved one.
enum class FloorLoadRotation { Default, Saved };

namespace floor_detail {
void InitWave(WaveObjectMover* mover);
void RefreshRaftBounds();
void NotifyFloorGone(const SharkAttackContainer* container);
void PlaceAtWorldPose(engine::Transform& transform, const SavingBuildableItem& record,
                      FloorLoadRotation rotation);
void WriteWorldPose(const engine::Transform& transform, SavingBuildableItem& record);
}  // namespace floor_detail

// A floor type: a root of the raft that rides the waves, has health a shark's bite drains,
// offers bite points and refreshes the raft bounds when built. Its records hold world poses.
template <Enums::BuildItemId T, class Record, auto List, FloorLoadRotation Rotation>
class FloorPiece : public DamagablePiece<PoolingPiece<T, Record, List>> {
    using Base = DamagablePiece<PoolingPiece<T, Record, List>>;

public:
    engine::Ref<SharkAttackContainer> sharkAttackContainer;
    engine::Ref<WaveObjectMover> waveObjectMover;

    void Fill() override {
        Base::Fill();
        sharkAttackContainer = this->template GetComponentInChildren<SharkAttackContainer>(true);
        waveObjectMover = this->template GetComponent<WaveObjectMover>();
    }

    void OnBuildHammer() override {
        Base::OnBuildHammer();
        floor_detail::InitWave(waveObjectMover.get());
        OnFloorRecorded();
        floor_detail::RefreshRaftBounds();
    }

    void OnDeactivated() override {
        Base::OnDeactivated();
        floor_detail::NotifyFloorGone(sharkAttackContainer.get());
    }

    void Load(const SavingBuildableItem& record) override {
        Base::Load(record);
        floor_detail::InitWave(waveObjectMover.get());
    }

    void PlaceFromRecord(const SavingBuildableItem& record) override {
        floor_detail::PlaceAtWorldPose(this->transform(), record, Rotation);
    }

    void WriteRecordPose(SavingBuildableItem& record) const override {
        floor_detail::WriteWorldPose(this->transform(), record);
    }

protected:
    // Floors stand on no piece, so their local and world poses agree.
    void FillOwnFields(Record& record) override {
        record.pid = -1;
        WriteRecordPose(record);
        record.health = BaseBuildingDamagable::MAX_HEALTH;
    }
    // The new floor's record was appended.
    virtual void OnFloorRecorded() {}
};

// A floor with the tutorial's edge limits.
template <Enums::BuildItemId T, class Record, auto List, FloorLoadRotation Rotation>
class LimitedFloorPiece : public FloorPiece<T, Record, List, Rotation> {
    using Base = FloorPiece<T, Record, List, Rotation>;

public:
    std::array<engine::RaycastHit, 2> tutorLimitHits{};

    // Switches off the limits between this floor and its neighbours.
    virtual void TestIntersectOtherFloor() = 0;

    void OffNeighborhoodLimiters(const engine::Vector3& origin, const engine::Vector3& direction,
                                 float cellSize) {
        OffLimitersTowardsNeighbour(*this, tutorLimitHits, origin, direction, cellSize);
    }

    void OnDeactivated() override {
        Base::OnDeactivated();
        SetLimitsEnabled(Limits(), false);
    }

protected:
    virtual std::span<const engine::Ref<FloorTutorialLimit>> Limits() const = 0;

    void OnFloorRecorded() override { OnTutorialFloorChanged(Limits(), true); }
    void OnRecordRemoved() override { OnTutorialFloorChanged(Limits(), false); }
};

class FloorBaseBuilding : public LimitedFloorPiece<Enums::BuildItemId::Floor, SBIFloor,
                                                   &SavingDataLists::floors, FloorLoadRotation::Default> {
public:
    std::vector<engine::Ref<FloorTutorialLimit>> tutorialLimites;

    void Fill() override;
    // Four rays of 1.5 from half a unit above the floor: forward, back, right and left.
    void TestIntersectOtherFloor() override;

protected:
    std::span<const engine::Ref<FloorTutorialLimit>> Limits() const override { return tutorialLimites; }
};

class FloorTriangleBaseBuilding
    : public LimitedFloorPiece<Enums::BuildItemId::FloorTriangle, SBIFloorTriangle,
                               &SavingDataLists::floorTriangles, FloorLoadRotation::Saved> {
public:
    std::vector<engine::Ref<FloorTutorialLimit>> _floorTutorialLimit;
    engine::Ref<engine::Transform> checkTutorialLimitPoint;

    void Fill() override;
    // From the check point: back and right 0.75, and 0.7 towards the long side's far corner.
    void TestIntersectOtherFloor() override;

protected:
    std::span<const engine::Ref<FloorTutorialLimit>> Limits() const override { return _floorTutorialLimit; }
};

class FloorLogBaseBuilding : public FloorPiece<Enums::BuildItemId::FloorLog, SBIFloorLog,
                                               &SavingDataLists::floorLogs, FloorLoadRotation::Default> {};

class FloorLogTriangleBaseBuilding
    : public FloorPiece<Enums::BuildItemId::FloorLogTriangle, SBIFloorLogTriangle,
                        &SavingDataLists::floorLogTriangles, FloorLoadRotation::Saved> {};

}  // namespace Torvane::Building
