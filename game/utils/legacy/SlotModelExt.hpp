#pragma once

#include <vector>

#include "game/items/SlotModel_t.hpp"

namespace Torvane::Utils::Extension::SlotModelExt {

// Two snapshots of one cell array, before and after a change: for each source record and each diff
// record of the same item, in order, a copy of the source record whose quantity is the absolute
// difference between source[i] and diff[i] (the same index i). An empty source gives the diff, an
// empty diff the source. Throws std::out_of_range, with no partial result, when a match occurs at
// a source index past the end of `diff`.
std::vector<UI::Slots::SlotModel_t> DiffByQuantity(const std::vector<UI::Slots::SlotModel_t>& source,
                                                   const std::vector<UI::Slots::SlotModel_t>& diff);

}  // namespace Torvane::Utils::Extension::SlotModelExt
