/*
 * Pairs the records of two slot arrays by item and reports how far the quantities lie apart,
 * keeping the source record's other fields.
 */
#include "game/utils/legacy/SlotModelExt.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Torvane::Utils::Extension::SlotModelExt {
namespace {

// Without overflow: the largest difference saturates.
int32_t QuantityDifference(int32_t a, int32_t b) {
    // Widened before subtracting: the smallest and largest int32_t lie 4294967295 apart, which the
    // next line cuts to 2147483647.
    const int64_t difference = std::llabs(static_cast<int64_t>(a) - b);
    return static_cast<int32_t>(std::min<int64_t>(difference, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::vector<UI::Slots::SlotModel_t> DiffByQuantity(const std::vector<UI::Slots::SlotModel_t>& source,
                                                   const std::vector<UI::Slots::SlotModel_t>& diff) {
    if (source.empty()) return diff;
    if (diff.empty()) return source;
    std::vector<UI::Slots::SlotModel_t> result;
    // Source quantities 5 of A and 2 of B against 3 of A and 7 of B give 2 of A and 5 of B. An
    // item that occurs twice in the diff emits each of its source records twice.
    for (size_t i = 0; i < source.size(); ++i)
        for (const UI::Slots::SlotModel_t& match : diff) {
            if (source[i].propID != match.propID) continue;
            UI::Slots::SlotModel_t record = source[i];
            // The checked at() is what raises the exception for an index past the end of the diff.
            record.quantity = QuantityDifference(source[i].quantity, diff.at(i).quantity);
            result.push_back(std::move(record));
        }
    return result;
}

}  // namespace Torvane::Utils::Extension::SlotModelExt
