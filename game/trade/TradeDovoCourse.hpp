#pragma once

#include <array>

#include "engine/math/Vector.hpp"
#include "game/trade/TradeShipDovo.hpp"

struct SavingData;

namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace trade_course {

// The two courses a trade raft may pass the players' raft on: along its left side, then along its
// right side, `distance` out and `length` long at the height.
std::array<TradeShipDovoPathInfo, 2> PassingCourses(float length, float height, float distance);
// The outermost floor-like piece (floors, logs, nets, anchors, lifts, kayaks, piers) beyond `xLimit`
// on the side, the largest z on the left and the smallest on the right; of equals the one nearest
// to `source`. None without such a piece.
Torvane::Building::BasePoolingBuilding* OutermostMooringPiece(const SavingData& world, bool leftSide,
                                                              const engine::Vector3& source, float xLimit);

}  // namespace trade_course
