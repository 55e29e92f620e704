#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The crafting window; its recipe lists come with the items. Closing it returns to play.
class CraftingWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {
public:
    // Refreshes the entries that depend on the player's level; there are none yet.
    void SyncLevelPlayerDependency() {}
    // Refreshes the recipe lists after a level-up; there are none yet.
    void UpdateCraftingReceipt() {}
};
