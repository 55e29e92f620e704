#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/SlotModel.hpp"
#include "game/saveload/BSIPlayerSlots.hpp"

// A saved player: one record per main cell and one per extra cell (all 10). Its statistics and
// place come with the player records.
struct BSIPlayerData {
    std::vector<BSIPlayerSlots> savingPlayerSlots;
    std::vector<BSIPlayerSlots> additionPlayerSlots;

    // One record per cell, from cell 0 of each.
    static std::vector<BSIPlayerSlots> SlotsOf(
        const std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>>& cells) {
        std::vector<BSIPlayerSlots> slots;
        slots.reserve(cells.size());
        for (const auto& cell : cells) {
            const auto record = cell ? cell->GetSlotModelAt(0) : std::nullopt;
            if (!record) {
                slots.emplace_back();
                continue;
            }
            slots.push_back(BSIPlayerSlots{record->propID, record->quantity, record->propCond,
                                           record->maxStack, record->data.value_or(std::string())});
        }
        return slots;
    }
};
DRIFTWOOD_FIELDS(BSIPlayerData, savingPlayerSlots, additionPlayerSlots)
