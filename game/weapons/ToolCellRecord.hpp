#pragma once

#include <string>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/items/SlotModel.hpp"

namespace Torvane::Weapons {

// A tool's lasting state in the first data text of its cell: an empty text is a new tool, an
// unreadable one is logged and read as a new tool.
template <class Record>
Record ReadToolRecord(const Torvane::UI::Slots::SlotModel* cell) {
    Record record{};
    if (!cell || cell->data.empty() || !cell->data[0] || cell->data[0]->empty()) return record;
    std::string error;
    if (!engine::DeserializeRecord(*cell->data[0], record, &error)) {
        engine::LogError("Unreadable tool data in a cell, read as a new tool: " + error);
        record = Record{};
    }
    return record;
}

// Writes the record into the cell when its first item is still `tool`.
template <class Record>
void WriteToolRecord(Torvane::UI::Slots::SlotModel* cell, Torvane::ItemType tool, const Record& record) {
    if (!cell || cell->data.empty() || cell->GetItemType() != tool) return;
    cell->data[0] = engine::SerializeRecord(record);
}

}  // namespace Torvane::Weapons
