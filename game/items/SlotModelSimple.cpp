/*
 * Converts cell records into parallel arrays for JSON and back: ToJson goes through the
 * constructor, while text read by FromJson becomes records through the conversion operator.
 */
#include "game/items/SlotModelSimple.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"

using Torvane::UI::Slots::SlotModel_t;

SlotModelSimple::SlotModelSimple(const std::vector<SlotModel_t>& records) {
    for (const SlotModel_t& record : records) {
        propID.push_back(record.propID);
        propCond.push_back(record.propCond);
        maxStack.push_back(record.maxStack);
        quantity.push_back(record.quantity);
        data.push_back(record.data);
    }
}

SlotModelSimple::operator std::vector<SlotModel_t>() const {
    // Arrays read from text can differ in length: with lengths 3, 3, 2, 3 and 3, two records come
    // out and no index runs past an end.
    const size_t count =
        std::min({propID.size(), propCond.size(), maxStack.size(), quantity.size(), data.size()});
    std::vector<SlotModel_t> records;
    records.reserve(count);
    for (size_t i = 0; i < count; ++i)
        records.push_back(SlotModel_t{propID[i], propCond[i], maxStack[i], quantity[i], data[i]});
    return records;
}

std::string SlotModelSimple::ToJson(const std::vector<SlotModel_t>& records) {
    return engine::SerializeRecord(SlotModelSimple(records));
}

std::optional<SlotModelSimple> SlotModelSimple::FromJson(std::string_view text) {
    SlotModelSimple cells;
    std::string error;
    if (!engine::DeserializeRecord(text, cells, &error)) {
        engine::LogError("SlotModelSimple: unreadable cell list: " + error);
        return std::nullopt;
    }
    // A read that succeeds can still leave a message; it is logged and the cells are kept.
    if (!error.empty()) engine::LogWarning("SlotModelSimple: " + error);
    return cells;
}
