#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/saveload/SavingBuildableItem.hpp"

// The saved contents of a storage piece: parallel lists, one entry per cell, and its name.
struct SBIBaseChest : SavingBuildableItem {
    std::optional<std::vector<int32_t>> conds;
    std::optional<std::vector<int32_t>> IDs;
    std::optional<std::vector<int32_t>> quants;
    std::optional<std::vector<int32_t>> stacks;
    std::optional<std::vector<std::string>> data;
    std::optional<std::string> humanName;

    bool HasInChest(int32_t itemId) const {
        return IDs && std::find(IDs->begin(), IDs->end(), itemId) != IDs->end();
    }
    // Every entry holding the id becomes empty; the entries stay.
    void ClearItem(int32_t itemId) {
        if (!IDs) return;
        for (size_t i = 0; i < IDs->size(); ++i) {
            if ((*IDs)[i] != itemId) continue;
            (*IDs)[i] = 0;
            Clear(conds, i);
            Clear(quants, i);
            Clear(stacks, i);
            if (data && i < data->size()) (*data)[i].clear();
        }
    }

private:
    static void Clear(std::optional<std::vector<int32_t>>& list, size_t i) {
        if (list && i < list->size()) (*list)[i] = 0;
    }
};

#define SBI_BASE_CHEST_FIELDS SAVING_BUILDABLE_ITEM_FIELDS, conds, IDs, quants, stacks, data, humanName
