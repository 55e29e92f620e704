/*
 * Fills the dropdown slots from the new-game specs, each under its spec's own index.
 */
#include "content/ui/WorldOptionRows.hpp"

#include <string>

namespace content {

void AddWorldOptionDropdowns(OptionRows& rows, GameConfigDropdowns::Dropdowns& dropdowns, size_t first,
                             size_t last) {
    const auto& specs = NewGameConfigWindow::Dropdowns();
    // A `last` beyond the table stops at the table's end.
    for (size_t i = first; i < last && i < specs.size(); ++i) {
        const std::string group = specs[i].group;
        dropdowns[i] = OptionDropdown(rows.Next(group, "CreativeSettings/" + group + "/Title"));
    }
}

}  // namespace content
