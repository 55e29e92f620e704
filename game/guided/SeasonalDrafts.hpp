#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/items/ItemType.hpp"

// The blueprint lists the seasonal events keep for every world.
namespace seasonal_drafts {

// Adds `draft` once, making the list when missing.
inline void RecordOnce(std::optional<std::vector<Torvane::ItemType>>& learned, Torvane::ItemType draft) {
    if (!learned) learned.emplace();
    if (std::find(learned->begin(), learned->end(), draft) == learned->end()) learned->push_back(draft);
}

// Appends every recorded blueprint `drafts` lacks, in the recorded order.
inline void AppendUnknown(const std::optional<std::vector<Torvane::ItemType>>& learned,
                          std::vector<Torvane::ItemType>& drafts) {
    if (!learned) return;
    for (Torvane::ItemType draft : *learned)
        if (std::find(drafts.begin(), drafts.end(), draft) == drafts.end()) drafts.push_back(draft);
}

}  // namespace seasonal_drafts
