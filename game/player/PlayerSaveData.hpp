#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

class CharacterStats;

namespace Torvane::UI::Slots {
class SlotModel;
}

// The snapshot of a player that the save manager keeps: the live cells and statistics, not copies; the
// receiver copies what it keeps at once.
struct PlayerSaveData {
    std::string playerKey;
    engine::Vector3 playerPos{};
    engine::Vector3 playerRotation{};
    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> mainInventory;
    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> additionalInventory;
    engine::Ref<CharacterStats> stats;
};
