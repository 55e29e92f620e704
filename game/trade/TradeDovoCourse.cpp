/*
 * Works out the geometry of the trader's visit: the two straight courses past the players' raft
 * and the piece the trader moors beside. PassingCourses measures both courses from the raft's
 * current sides. OutermostMooringPiece gathers candidates from the save data, drops those behind
 * an x limit and picks the one farthest out on the given side. Nothing is stored between calls, so
 * both results hold only for the raft as it stood at the call.
 */
#include "game/trade/TradeDovoCourse.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/transport/TransportWorld.hpp"

using Torvane::Building::BasePoolingBuilding;

namespace trade_course {
namespace {

// Without a raft instance the side falls back to the world origin, so the right course is then
// laid around zero.
engine::Vector3 RaftRightSide() {
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    return raft ? raft->GetCenterDovoRightSide() : engine::vec3::zero;
}

// A live floor-like piece a foreign raft may moor beside, and where its object stands.
struct MooringPiece {
    BasePoolingBuilding* piece = nullptr;
    engine::Vector3 position{0.0f};
};

// Gathers the candidates list by list. A missing list is skipped, and so is a record without a
// scene object or a building piece. The order of the lists matters only for pieces equally far
// from the source, because the later sort is stable.
std::vector<MooringPiece> MooringPieces(const SavingData& world) {
    std::vector<MooringPiece> pieces;
    const auto add = [&pieces](const auto* records) {
        if (!records) return;
        for (const auto& record : *records)
            if (record.Transform && record.baseBuilding)
                pieces.push_back({record.baseBuilding.get(), record.Transform->transform().position()});
    };
    add(SavingData::ListOf(world.floors));
    add(SavingData::ListOf(world.floorLogs));
    add(SavingData::ListOf(world.nets));
    add(SavingData::ListOf(world.fishNets));
    add(SavingData::ListOf(world.anchorFloors));
    add(SavingData::ListOf(world.lifts));
    add(SavingData::ListOf(world.kayaks));
    add(SavingData::ListOf(world.piers));
    return pieces;
}

// Squared length orders distances the same way as the true length and saves the square root.
float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 offset = a - b;
    return glm::dot(offset, offset);
}

}  // namespace

// The two courses run in opposite directions: the left one towards larger x, the right one towards
// smaller x. With length 100, distance 20 and sides at z 10 and z -10, both at x 0, the left
// course runs from x -50 to 50 at z 30, and the right one from x 50 to -50 at z -30.
std::array<TradeShipDovoPathInfo, 2> PassingCourses(float length, float height, float distance) {
    const float half = length * 0.5f;
    const engine::Vector3 left = transport_world::RaftLeftSide();
    const engine::Vector3 right = RaftRightSide();
    return {
        TradeShipDovoPathInfo{
            {left.x - half, height, left.z + distance}, {left.x + half, height, left.z + distance}, true},
        TradeShipDovoPathInfo{{right.x + half, height, right.z - distance},
                              {right.x - half, height, right.z - distance},
                              false},
    };
}

BasePoolingBuilding* OutermostMooringPiece(const SavingData& world, bool leftSide,
                                           const engine::Vector3& source, float xLimit) {
    std::vector<MooringPiece> pieces = MooringPieces(world);
    // Pieces behind the limit, seen in the course's direction, are dropped: smaller x on the left,
    // larger x on the right. A piece exactly at the limit stays.
    std::erase_if(pieces, [&](const MooringPiece& piece) {
        return leftSide ? piece.position.x < xLimit : piece.position.x > xLimit;
    });
    // Sorted nearest first so that the strict comparison below settles equal z values: a later
    // piece must lie farther out to replace an earlier one, so the nearest wins.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const MooringPiece& a, const MooringPiece& b) {
        return SquaredDistance(a.position, source) < SquaredDistance(b.position, source);
    });
    const MooringPiece* outermost = nullptr;
    for (const MooringPiece& piece : pieces)
        if (!outermost ||
            (leftSide ? piece.position.z > outermost->position.z : piece.position.z < outermost->position.z))
            outermost = &piece;
    return outermost ? outermost->piece : nullptr;
}

}  // namespace trade_course
