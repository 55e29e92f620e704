/*
 * Lists the pickables in the loaded scenes together with their positions, reading cell 0 of each
 * one's slot model.
 */
#include "tests/support/DroppedItems.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Transform.hpp"
#include "game/items/DropItemPickable.hpp"

namespace testing_support {

std::vector<DroppedItem> DroppedItems() {
    std::vector<DroppedItem> drops;
    for (const DropItemPickable* pickable : engine::FindObjectsOfType<DropItemPickable>()) {
        // A pickable without a slot model or with no cell 0 is left out.
        if (!pickable->slotModel) continue;
        if (auto cell = pickable->slotModel->GetSlotModelAt(0))
            drops.push_back({*cell, pickable->transform().position()});
    }
    return drops;
}

}  // namespace testing_support
