#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/SlotModel_t.hpp"

// A list of cell records as five parallel arrays: the JSON form of cell lists.
struct SlotModelSimple {
    std::vector<int32_t> propID;
    std::vector<int32_t> propCond;
    std::vector<int32_t> maxStack;
    std::vector<int32_t> quantity;
    std::vector<std::optional<std::string>> data;

    SlotModelSimple() = default;
    explicit SlotModelSimple(const std::vector<Torvane::UI::Slots::SlotModel_t>& records);
    // One record per index; arrays of unequal length give as many records as the shortest.
    explicit operator std::vector<Torvane::UI::Slots::SlotModel_t>() const;

    // Written with the writer's default settings (nulls written).
    static std::string ToJson(const std::vector<Torvane::UI::Slots::SlotModel_t>& records);
    // Read with the library's shared reader settings; unreadable text gives nullopt, logged.
    static std::optional<SlotModelSimple> FromJson(std::string_view text);
};
DRIFTWOOD_FIELDS(SlotModelSimple, propID, propCond, maxStack, quantity, data)
