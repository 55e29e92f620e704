#pragma once

#include <string>
#include <vector>

#include "game/building/BuildItemId.hpp"

namespace Torvane {

// The pool item of a building type.
struct BuildingPoolItem {
    Building::Enums::BuildItemId BuildItemId = Building::Enums::BuildItemId::None;
    std::string poolItemName;
};

// A table of pool items; a type is listed at most once.
struct BuildingPoolItemArray {
    std::vector<BuildingPoolItem> value;

    // Authoring checks: "{type} is Duplicated" for every type listed twice or more, "Exist : {True|False}".
    void CheckDuplicate() const;
    void CheckExistBuildItem(Building::Enums::BuildItemId type) const;
    // Appends an entry with an empty pool name for every type not listed yet.
    void FillNotExist();
};

// The pool item of a type built onto a piece of another type.
struct BuildTemplateDependParent {
    Building::Enums::BuildItemId sourceType = Building::Enums::BuildItemId::None;
    Building::Enums::BuildItemId parentType = Building::Enums::BuildItemId::None;
    std::string poolItemName;
};

struct BuildTemplateDependParentArray {
    std::vector<BuildTemplateDependParent> value;

    // The first entry for the pair, null when there is none.
    const BuildTemplateDependParent* Find(Building::Enums::BuildItemId type,
                                          Building::Enums::BuildItemId parentType) const;
};

}  // namespace Torvane
