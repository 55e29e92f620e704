#pragma once

#include "engine/math/Vector.hpp"

struct SavingData;

namespace Torvane::Building {

class BasePoolingBuilding;
class SharkAttackContainer;

// The live floor piece nearest to the position over the square, log, triangle and log-triangle
// floor records, in that list order; of equally near ones the first found. None without floors.
BasePoolingBuilding* GetNearestFloor(const SavingData& world, const engine::Vector3& position);
// The bite points of the nearest floor piece, measured from the pieces themselves (records without
// a piece are skipped); none without floors.
SharkAttackContainer* GetSharkAttackFloor(const SavingData& world, const engine::Vector3& position);

}  // namespace Torvane::Building
