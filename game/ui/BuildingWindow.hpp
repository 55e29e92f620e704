#pragma once

#include "game/ui/WindowPopup.hpp"

// The building window; its recipe lists come with the building pieces.
class BuildingWindow : public WindowPopup {
public:
    // Refreshes the entries that depend on the player's level; there are none yet.
    void SyncLevelPlayerDependency() {}
    // Refreshes the recipe lists after a level-up; there are none yet.
    void UpdateBuildingReceipt() {}
};
