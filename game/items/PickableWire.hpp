#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetValue.hpp"
#include "game/items/SlotModel_t.hpp"

namespace Torvane::UI::Slots {
class SlotModel;
}

// Cells as they travel between peers: item ids as 16-bit values, conditions and quantities as
// bytes, data texts as strings (a missing text as ""). Stacks stay within 0..255, so the
// narrowing loses nothing.
struct PickableWire {
    std::vector<int16_t> ids;
    engine::Bytes conditions;
    engine::Bytes quantities;
    std::vector<std::string> data;

    static PickableWire FromRecords(const std::vector<Torvane::UI::Slots::SlotModel_t>& records);
    static PickableWire FromModel(const Torvane::UI::Slots::SlotModel& model);

    // Every array has one entry per cell.
    bool IsEven() const {
        return conditions.size() == ids.size() && quantities.size() == ids.size() &&
               data.size() == ids.size();
    }
    // Records with the item database's max stacks; only for even arrays.
    std::vector<Torvane::UI::Slots::SlotModel_t> ToRecords() const;
    // Replaces the model's cells with these; only for even arrays.
    void ApplyTo(Torvane::UI::Slots::SlotModel& model) const;
};
