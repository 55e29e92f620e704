/*
 * Supplies the non-template steps shared by floors and other roots on the water, and the neighbour
 * tests of the two floors with tutorial limits. Fill gathers a floor's limits, and
 * TestIntersectOtherFloor casts rays from the floor towards its sides. Each ray goes through
 * OffNeighborhoodLimiters, which opens the edge where another floor adjoins. World poses are
 * written and read here as a pair, so a root returns to where it was saved.
 */
#include "game/building/pieces/FloorBaseBuilding.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

namespace floor_detail {

void InitWave(WaveObjectMover* mover) {
    if (mover) mover->InitWave();
}

void RefreshRaftBounds() {
    if (Dovo::ZaduDevudid* raft = Dovo::ZaduDevudid::Instance()) raft->UpdateBounds();
}

void NotifyFloorGone(const SharkAttackContainer* container) {
    // A floor without bite points has nothing to report.
    if (container) EnemyManager::Notify_DestroyFloor(container->sharkAttackPoints);
}

void PlaceAtWorldPose(engine::Transform& transform, const SavingBuildableItem& record,
                      FloorLoadRotation rotation) {
    transform.SetPosition(record.position.ToVector());
    // Default ignores the rotation in the record; Saved is needed where pieces can face different
    // ways, as triangles do.
    transform.SetEulerAngles(rotation == FloorLoadRotation::Default ? PhantomManager::defaultFloorRotation
                                                                    : record.rotation.ToVector());
}

void WriteWorldPose(const engine::Transform& transform, SavingBuildableItem& record) {
    record.position = Vector3Record::From(transform.position());
    record.rotation = Vector3Record::From(transform.eulerAngles());
}

}  // namespace floor_detail

namespace {

constexpr float kFloorRayLength = 1.5f;
constexpr float kFloorRayHeight = 0.5f;
constexpr float kTriangleSideRayLength = 0.75f;
constexpr float kTriangleLongRayLength = 0.7f;
constexpr engine::Vector3 kTriangleLongSideCorner{-0.70710677f, 0.0f, 0.70710677f};

template <class Limits>
void FillLimits(engine::Component& piece, Limits& limits) {
    // Emptied first so that filling again does not list a limit twice.
    limits.clear();
    for (FloorTutorialLimit* limit : piece.GetComponentsInChildren<FloorTutorialLimit>(true)) {
        // Binds the limit's box and owning piece, which the switching and the neighbour test rely
        // on.
        limit->Fill();
        limits.emplace_back(limit);
    }
}

}  // namespace

void FloorBaseBuilding::Fill() {
    LimitedFloorPiece::Fill();
    FillLimits(*this, tutorialLimites);
}

void FloorBaseBuilding::TestIntersectOtherFloor() {
    const engine::Transform& own = transform();
    // The lift is along world up, while the ray directions are the floor's own and turn with it.
    const engine::Vector3 origin = own.position() + engine::Vector3{0.0f, kFloorRayHeight, 0.0f};
    for (const engine::Vector3& direction : {own.forward(), -own.forward(), own.right(), -own.right()})
        OffNeighborhoodLimiters(origin, direction, kFloorRayLength);
}

void FloorTriangleBaseBuilding::Fill() {
    LimitedFloorPiece::Fill();
    FillLimits(*this, _floorTutorialLimit);
}

void FloorTriangleBaseBuilding::TestIntersectOtherFloor() {
    const engine::Transform& own = transform();
    const engine::Vector3 origin =
        checkTutorialLimitPoint ? checkTutorialLimitPoint->position() : own.position();
    OffNeighborhoodLimiters(origin, -own.forward(), kTriangleSideRayLength);
    OffNeighborhoodLimiters(origin, own.right(), kTriangleSideRayLength);
    // The corner is one unit from the pivot in local space: an unrotated, unscaled floor at (10,
    // 0, 5) gives about (9.29, 0, 5.71).
    engine::Vector3 corner = own.TransformPoint(kTriangleLongSideCorner);
    // Levels the target with the origin so that the third ray runs horizontally.
    corner.y = origin.y;
    OffNeighborhoodLimiters(origin, corner - origin, kTriangleLongRayLength);
}

}  // namespace Torvane::Building
