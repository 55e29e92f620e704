/*
 * Derives the raft's box from the positions of its live floors, then derives the side points, the
 * flying box and the two spawning areas from that box. GetRandomPosSpawn only reads these results,
 * so UpdateBounds has to run first and again after the floors change. Until then the areas have no
 * size and spawn points fall at the origin.
 */
#include "game/building/DovoData.hpp"

#include <glm/common.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Dovo {

namespace {

// The smallest flying box; a smaller one takes exactly this size.
constexpr engine::Vector3 kMinFlyingSize{100.0f, 50.0f, 100.0f};
constexpr engine::Vector3 kFlyingGrowth{5.0f, 10.0f, 5.0f};
// Height of the flying box's underside.
constexpr float kFlyingFloor = 1.0f;
constexpr float kSpawnHeight = 1.0f;
constexpr float kSpawnMarginX = 75.0f;
constexpr float kSpawnMarginZ = 30.0f;
constexpr float kTutorialSpawnMarginZ = 22.5f;

// Grows the box by floor positions only, not by the size of the pieces. Records without a live
// piece are skipped, and a null list leaves the box as it is.
template <class List>
void TakeInFloors(engine::Bounds& box, const List* records) {
    if (!records) return;
    for (const auto& record : *records) {
        if (!record.baseBuilding) continue;
        const engine::Vector3 at = record.baseBuilding->transform().position();
        box = engine::Bounds::FromMinMax(glm::min(box.min(), at), glm::max(box.max(), at));
    }
}

// The margin is added to the half size, so it applies on both sides: a raft from x 0 to 8 with a
// margin of 75 gives an area from -75 to 83. Height is left unchanged.
engine::Bounds AroundRaft(const engine::Bounds& raft, float marginX, float marginZ) {
    return {raft.center, raft.extents + engine::Vector3{marginX, 0.0f, marginZ}};
}

// Uniform between the raft's edge and the area's edge on a random side of one axis.
float InBand(float raftLow, float raftHigh, float areaLow, float areaHigh, engine::Random& random) {
    // Each side has about an even chance. With a raft from 0 to 8 and an area from -75 to 83, the
    // value lies in 8 to 83 or in -75 to 0, never inside the raft's span.
    if (random.Value() > 0.5f) return random.Range(raftHigh, areaHigh);
    return random.Range(raftLow, areaLow);
}

}  // namespace

void DovoData::UpdateBounds(const SavingData* world) {
    // The box restarts at the origin, which therefore stays inside it: floors at x 4 and 8 give a
    // span of 0 to 8, centre 4 and half size 4.
    DovoBounds = engine::Bounds{};
    if (world) {
        TakeInFloors(DovoBounds, SavingData::ListOf(world->floors));
        TakeInFloors(DovoBounds, SavingData::ListOf(world->floorLogs));
    }
    const engine::Vector3 c = DovoBounds.center;
    const engine::Vector3 e = DovoBounds.extents;
    // The flow side is +x and the left side is +z. These points lie at height 0 whatever the
    // height of the floors.
    CenterDovoFlowSide = {c.x + e.x, 0.0f, c.z};
    CenterDovoAgainstFlow = {c.x - e.x, 0.0f, c.z};
    CenterDovoLeftSide = {c.x, 0.0f, c.z + e.z};
    CenterDovoRightSide = {c.x, 0.0f, c.z - e.z};

    // This adds to the stored half size, so the result depends on how often the method has run. A
    // raft half size of 4 in x adds 20 per call.
    flyingBounds.extents += kFlyingGrowth * e;
    const engine::Vector3 size = flyingBounds.size();
    // One short axis resets all three: a box of 300 by 40 by 300 becomes 100 by 50 by 100.
    if (size.x < kMinFlyingSize.x || size.y < kMinFlyingSize.y || size.z < kMinFlyingSize.z)
        flyingBounds.extents = kMinFlyingSize * 0.5f;
    // Set after the size is final, so that the underside rests on the floor height: a half height
    // of 25 puts the centre at 26.
    flyingBounds.center.y = kFlyingFloor + flyingBounds.extents.y;

    SpawningAreaBounds = AroundRaft(DovoBounds, kSpawnMarginX, kSpawnMarginZ);
    SpawningAreaTutorialBounds = AroundRaft(DovoBounds, kSpawnMarginX, kTutorialSpawnMarginZ);
}

// Outside the start, x is fixed at the area's high edge, only z is random, and isTutorial has no
// effect.
engine::Vector3 DovoData::GetRandomPosSpawn(bool isStarting, bool isTutorial, engine::Random& random) const {
    if (!isStarting) {
        const engine::Bounds& area = SpawningAreaBounds;
        return {area.max().x, kSpawnHeight, random.Range(area.min().z, area.max().z)};
    }
    const engine::Bounds& area = isTutorial ? SpawningAreaTutorialBounds : SpawningAreaBounds;
    const engine::Vector3 raftLow = DovoBounds.min();
    const engine::Vector3 raftHigh = DovoBounds.max();
    // The axes are drawn independently and each avoids the raft's span, so starting objects appear
    // diagonally off its corners, not straight out from a side.
    const float x = InBand(raftLow.x, raftHigh.x, area.min().x, area.max().x, random);
    const float z = InBand(raftLow.z, raftHigh.z, area.min().z, area.max().z, random);
    return {x, kSpawnHeight, z};
}

}  // namespace Torvane::Dovo
