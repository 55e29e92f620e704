/*
 * Holds the lift's state apart from its movement: how sections link to the base lift, how high the
 * platform may go and which floor it is on. A piece gets its role from SetAsParent or SetParentId,
 * and Load restores role and travel from the saved links. OnDeactivated clears the movement state
 * before the piece is used again.
 */
#include "game/devices/lift/LiftBaseBuilding.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Torvane::Building {

namespace {

// One set of events serves all lift pieces, so a listener also hears of lifts other than its own.
struct LiftEvents {
    engine::Event<> remove;
    engine::Event<> build;
    engine::Event<int32_t> floorChanged;
};

LiftEvents& Events() {
    return engine::AppStatic<LiftEvents>::Get();
}

// `i` plus the uncounted records linked to `parentId`, each with those linked to it in turn.
int32_t CountBelow(int32_t parentId, int32_t i, const std::vector<SBILift>& records,
                   std::vector<bool>& counted) {
    for (size_t k = 0; k < records.size(); ++k) {
        if (counted[k] || records[k].parentLiftId != parentId) continue;
        // Marked before going deeper, so a link that leads back to this record ends the recursion.
        counted[k] = true;
        i = CountBelow(records[k].id, i + 1, records, counted);
    }
    return i;
}

}  // namespace

engine::Event<>& LiftBaseBuilding::Remove() {
    return Events().remove;
}

engine::Event<>& LiftBaseBuilding::Build() {
    return Events().build;
}

engine::Event<int32_t>& LiftBaseBuilding::LiftFloorChanged() {
    return Events().floorChanged;
}

void LiftBaseBuilding::SetAsParent() {
    maxY = FLOOR_HEIGHT;
    parenLiftId = -1;
    SetPlatformShown(true);
}

void LiftBaseBuilding::SetParentId(LiftBaseBuilding& parentLift) {
    parenLiftId = parentLift.id;
    // The height is added to the piece passed in and goes no further down the chain, so that piece
    // must be the base lift.
    parentLift.maxY += FLOOR_HEIGHT;
    SetPlatformShown(false);
}

void LiftBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    Build().Raise();
}

void LiftBaseBuilding::FillOwnFields(SBILift& record) {
    record.parentLiftId = parenLiftId;
}

void LiftBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBILift*>(&record);
    // An id of -1 means a base lift, and a record of another type is treated as one too.
    parenLiftId = own ? own->parentLiftId : -1;
    if (parenLiftId == -1) {
        const std::vector<SBILift>* records = RecordList(false);
        const int32_t sections = records ? GetFloors(id, 0, *records) : 0;
        // Two sections give (2 + 1) x 2.5 = 7.5, the same as SetAsParent followed by two
        // SetParentId calls. Counting records instead of pieces makes the result independent of
        // which sections are already built.
        maxY = static_cast<float>(sections + 1) * FLOOR_HEIGHT;
        SetPlatformShown(true);
    } else {
        maxY = FLOOR_HEIGHT;
        SetPlatformShown(false);
    }
    lastFloorIndex = GetCurrentFloorIndex();
}

void LiftBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // The move is ended first, so that none of its steps shifts the platform after it is back at
    // height 0.
    moveTween.Kill();
    IsStoped = false;
    StopLoopSound();
    // A section hides its platform, so it is shown again here whichever role the piece had.
    SetPlatformShown(true);
    if (movablePart) PlacePlatform(0.0f);
    lastFloorIndex = 0;
}

int32_t LiftBaseBuilding::GetFloors(int32_t parentId, int32_t i, const std::vector<SBILift>& records) {
    std::vector<bool> counted(records.size(), false);
    return CountBelow(parentId, i, records, counted);
}

void LiftBaseBuilding::SetPlatformShown(bool shown) {
    if (movablePart) movablePart->gameObject().SetActive(shown);
}

float LiftBaseBuilding::PlatformHeight() const {
    return movablePart ? movablePart->transform().localPosition().y : 0.0f;
}

float LiftBaseBuilding::HeightOf(const engine::Vector3& world) const {
    return transform().InverseTransformPoint(world).y;
}

int32_t LiftBaseBuilding::GetCurrentFloorIndex() const {
    // A platform that arrived in world space may sit a rounding error below its floor.
    constexpr float kArrivalSlack = 1e-4f;
    // A height of 2.4999 gives 0.99996 + 0.0001 = 1.00006 and so floor 1, while 2.4 gives 0.9601
    // and stays on floor 0.
    return static_cast<int32_t>(std::floor(PlatformHeight() / FLOOR_HEIGHT + kArrivalSlack));
}

}  // namespace Torvane::Building
