/*
 * Shows only the chosen items' rows, through the shared row functions. Rows follow the order of
 * items, not of includeItems.
 */
#include "game/ui/island/IslandResourceShortWindow.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "game/ui/island/IslandResourceRows.hpp"

void IslandResourceShortWindow::Init(const Torvane::Island::CollectableItems& items,
                                     const std::vector<Torvane::ItemType>& includeItems) {
    if (!_container) return;
    BuildIslandResourceRows(
        *_container, _collectedResourceTemplate, items,
        [&includeItems](Torvane::ItemType itemType) {
            // Capturing includeItems by reference suffices because the filter is used only during
            // the build.
            return std::find(includeItems.begin(), includeItems.end(), itemType) != includeItems.end();
        },
        _views);
}

void IslandResourceShortWindow::UpdateView() {
    RedrawIslandResourceRows(_views);
}
