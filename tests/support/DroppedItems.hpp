#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "game/items/SlotModel_t.hpp"

namespace testing_support {

// A pickable lying on the ground: the cell it holds and where it lies.
struct DroppedItem {
    Torvane::UI::Slots::SlotModel_t record;
    engine::Vector3 position{0.0f};
};

// Every dropped pickable of the loaded scenes, in creation order.
std::vector<DroppedItem> DroppedItems();

}  // namespace testing_support
