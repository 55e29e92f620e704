/*
 * Checks and completes the tables that map building types to pool item names, and looks up pairs
 * of type and parent type. The checks only write to the log; FillNotExist is the one function here
 * that changes a table. Every lookup is a linear scan in table order.
 */
#include "game/building/BuildingPoolTables.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace Torvane {

using Building::Enums::BuildItemId;

namespace {

bool Lists(const std::vector<BuildingPoolItem>& items, BuildItemId type) {
    return std::any_of(items.begin(), items.end(),
                       [type](const BuildingPoolItem& item) { return item.BuildItemId == type; });
}

}  // namespace

// Walks the enum rather than the table, so a type listed three times is still reported once.
void BuildingPoolItemArray::CheckDuplicate() const {
    for (const auto& entry : engine::EnumEntries<BuildItemId>()) {
        const BuildItemId type = entry.value;
        const auto count = std::count_if(value.begin(), value.end(), [type](const BuildingPoolItem& item) {
            return item.BuildItemId == type;
        });
        if (count > 1) engine::LogInfo(engine::EnumName(type) + " is Duplicated");
    }
}

void BuildingPoolItemArray::CheckExistBuildItem(BuildItemId type) const {
    engine::LogInfo(std::string("Exist : ") + (Lists(value, type) ? "True" : "False"));
}

// Each type is tested against the growing table, so a second call appends nothing. An entry that
// has an empty pool name already counts as listed.
void BuildingPoolItemArray::FillNotExist() {
    for (const auto& entry : engine::EnumEntries<BuildItemId>())
        if (!Lists(value, entry.value)) value.push_back(BuildingPoolItem{entry.value, {}});
}

// Both ids must match in their own roles: an entry for Roof on RoofTile does not answer for
// RoofTile on Roof. The pointer leads into the vector, so it must not be kept across a change of
// the table.
const BuildTemplateDependParent* BuildTemplateDependParentArray::Find(BuildItemId type,
                                                                      BuildItemId parentType) const {
    auto found = std::find_if(value.begin(), value.end(), [&](const BuildTemplateDependParent& entry) {
        return entry.sourceType == type && entry.parentType == parentType;
    });
    return found == value.end() ? nullptr : &*found;
}

}  // namespace Torvane
