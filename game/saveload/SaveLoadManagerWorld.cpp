/*
 * Answers questions about the live world by scanning the record lists of SavingData from front to
 * back. A record carries a reference to its live piece, so a search first finds the record and
 * then hands out that piece, often cast to the wanted kind. Results are plain pointers, null when
 * nothing fits. The lightning choice works in two stages: candidates are reduced to one per grid
 * cell, then shuffled. Notify_FireDie is the one function here that removes a record.
 */
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/generated/PieceClasses.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::ThunderTargetBaseBuilding;

namespace {

// One occupied grid cell; height is the rounded y of the piece that holds it so far.
struct Candidate {
    SaveLoadManager::Point cell;
    int32_t height = 0;
    BasePoolingBuilding* piece = nullptr;
};

int32_t RoundHalfEven(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// Each cell keeps its highest piece; of equal heights the one gathered last.
void Gather(std::vector<Candidate>& cells, BasePoolingBuilding* piece) {
    // A record may have no live piece at the moment; it then takes no cell.
    if (!piece) return;
    const engine::Vector3 at = piece->transform().position();
    const Candidate candidate{SaveLoadManager::GridCellOf(at), RoundHalfEven(at.y), piece};
    for (Candidate& taken : cells) {
        // A cell occurs at most once in the list, so the first match settles the matter and the
        // function returns without adding an entry.
        if (!(taken.cell == candidate.cell)) continue;
        if (candidate.height >= taken.height) taken = candidate;
        return;
    }
    cells.push_back(candidate);
}

template <class List>
void GatherAll(std::vector<Candidate>& cells, const List* records) {
    if (!records) return;
    for (const auto& record : *records) Gather(cells, record.baseBuilding.get());
}

template <class List>
bool AnyRecord(const List* records) {
    return records && !records->empty();
}

}  // namespace

SaveLoadManager::Point SaveLoadManager::GridCellOf(const engine::Vector3& position) {
    return Point{RoundHalfEven(position.x), RoundHalfEven(position.z)};
}

// Null means either that no record has the id or that its record has no live piece;
// GetBuildingDataWithID tells the two apart.
BasePoolingBuilding* SaveLoadManager::GetBuildingWithID(int32_t id) {
    SavingBuildableItem* record = GetBuildingDataWithID(id);
    return record ? record->baseBuilding.get() : nullptr;
}

SavingBuildableItem* SaveLoadManager::GetBuildingDataWithID(int32_t id) {
    // Passing false leaves ids and names as they are. The graph is a temporary, but its nodes
    // point at the records themselves, so the returned pointer outlives it and stays valid until
    // the record's list changes.
    for (const NodeBuilding& node : SavingData.GetBuildingGraph(false))
        if (node.data && node.data->id == id) return node.data;
    return nullptr;
}

Torvane::Building::SharkAttackContainer* SaveLoadManager::GetSharkAttackFloor(
    const engine::Vector3& position) const {
    return Torvane::Building::GetSharkAttackFloor(SavingData, position);
}

BasePoolingBuilding* SaveLoadManager::GetBuildingLightningHit() {
    const ::SavingData& world = SavingData;
    if (!AnyRecord(::SavingData::ListOf(world.floors)) && !AnyRecord(::SavingData::ListOf(world.floorLogs)) &&
        !AnyRecord(::SavingData::ListOf(world.floorTriangles)) &&
        !AnyRecord(::SavingData::ListOf(world.floorLogTriangles)))
        return nullptr;
    std::vector<Candidate> cells;
    // The gathering order matters, because a later piece of equal height takes the cell: rods come
    // first, then ceilings, floors and log floors. A rod at height 3 holds its cell against a
    // floor at height 0.
    for (const SBIThunderTarget& rod : world.thunderTargets)
        if (!rod.isBroken) Gather(cells, rod.baseBuilding.get());
    GatherAll(cells, ::SavingData::ListOf(world.ceils));
    GatherAll(cells, ::SavingData::ListOf(world.floors));
    GatherAll(cells, ::SavingData::ListOf(world.floorLogs));
    // The check above counts records, while cells need live pieces, so the list can still be empty
    // here and front() below would be undefined.
    if (cells.empty()) return nullptr;
    z_ArrayExtension::Shuffle(cells);
    // A rod that kept its cell wins over every other piece; among several rods the shuffled order
    // decides. Without one, the first shuffled cell is hit.
    for (const Candidate& entry : cells)
        if (dynamic_cast<ThunderTargetBaseBuilding*>(entry.piece)) return entry.piece;
    return cells.front().piece;
}

bool SaveLoadManager::HasDovoNotBrokenThunderTarget() const {
    for (const SBIThunderTarget& rod : SavingData.thunderTargets)
        if (!rod.isBroken) return true;
    return false;
}

bool SaveLoadManager::HasDovoThunderTarget() const {
    // Broken rods count here too, unlike in HasDovoNotBrokenThunderTarget.
    return !SavingData.thunderTargets.empty();
}

Torvane::Building::LiftBaseBuilding* SaveLoadManager::GetLiftById(int32_t id) const {
    for (const SBILift& lift : SavingData.lifts)
        if (lift.id == id) return dynamic_cast<Torvane::Building::LiftBaseBuilding*>(lift.baseBuilding.get());
    return nullptr;
}

Torvane::Building::LiftBaseBuilding* SaveLoadManager::GetNearestBaseLift(
    const engine::Vector3& position) const {
    const SBILift* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const SBILift& lift : SavingData.lifts) {
        // Only a lift with parentLiftId -1 and a live object takes part; the position is read from
        // that object, not from the saved record.
        if (!lift.Transform || lift.parentLiftId != -1) continue;
        const engine::Vector3 offset = lift.Transform->transform().position() - position;
        // The squared distance orders lifts just as the real one does and spares a square root.
        const float distance = glm::dot(offset, offset);
        // An equal distance passes on, so the later record wins a tie: squared distances 9, 4, 4
        // select the third lift.
        if (distance > bestDistance) continue;
        bestDistance = distance;
        best = &lift;
    }
    return best ? dynamic_cast<Torvane::Building::LiftBaseBuilding*>(best->baseBuilding.get()) : nullptr;
}

BasePoolingBuilding* SaveLoadManager::GetLockBaseBuilding(int32_t parentId) const {
    // A lock is found by the piece it hangs on, not by its own id.
    for (const SBILock& lock : SavingData.locks)
        if (lock.pid == parentId)
            return dynamic_cast<Torvane::Building::LockBaseBuilding*>(lock.baseBuilding.get());
    return nullptr;
}

int32_t SaveLoadManager::GetCountDownedAnchors() const {
    int32_t count = 0;
    for (const SBIAnchorFloor& anchor : SavingData.anchorFloors)
        if (anchor.state == AnchorFloorState::Downed) ++count;
    for (const SBIAnchorMetal& anchor : SavingData.anchorMetals)
        if (anchor.state == AnchorFloorState::Downed) ++count;
    return count;
}

BSIFireDovo* SaveLoadManager::GetFireAtBuilding(int32_t buildingId, std::vector<BSIFireDovo>* fires) {
    if (!fires) return nullptr;
    // The result points into the vector, so it must not be kept across an erase such as the one in
    // Notify_FireDie.
    for (BSIFireDovo& fire : *fires)
        if (fire.idBuilding == buildingId) return &fire;
    return nullptr;
}

void SaveLoadManager::Notify_FireDie(int32_t buildingId) {
    if (!SavingData.dovoFires) return;
    std::vector<BSIFireDovo>& fires = *SavingData.dovoFires;
    // The search runs from the back, so of several fires on one building the last one goes: with
    // buildings 5, 7, 5 and id 5, index 2 is erased and index 0 stays.
    for (auto fire = fires.rbegin(); fire != fires.rend(); ++fire) {
        if (fire->idBuilding != buildingId) continue;
        // A reverse iterator's base() lies one element behind it, so the step with std::next is
        // needed to erase the matched fire itself. Erasing invalidates the loop's iterators, hence
        // the immediate return.
        fires.erase(std::next(fire).base());
        return;
    }
}
