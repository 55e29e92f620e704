#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"

// The saved contents of a chest-like piece: parallel lists, one entry per cell. The piece's own
// fields come with the building records.
struct SBIBaseChest {
    std::vector<int32_t> IDs;
    std::vector<int32_t> conds;
    std::vector<int32_t> quants;
    std::vector<int32_t> stacks;
    std::vector<std::string> data;

    bool HasInChest(int32_t itemId) const { return std::find(IDs.begin(), IDs.end(), itemId) != IDs.end(); }
    // Every entry holding the id becomes empty; the entries stay.
    void ClearItem(int32_t itemId) {
        for (size_t i = 0; i < IDs.size(); ++i) {
            if (IDs[i] != itemId) continue;
            IDs[i] = 0;
            if (i < conds.size()) conds[i] = 0;
            if (i < quants.size()) quants[i] = 0;
            if (i < stacks.size()) stacks[i] = 0;
            if (i < data.size()) data[i].clear();
        }
    }
};
DRIFTWOOD_FIELDS(SBIBaseChest, IDs, conds, quants, stacks, data)
