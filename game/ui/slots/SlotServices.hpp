#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/GameState.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class Sprite;
}

namespace Torvane::UI {
class PlayerInventory;
}

namespace Torvane::UI::Slots {

// What the slot views and recipe panels read of the running game; each answers safely when the
// service it asks is absent.
PlayerInventory* LocalInventory();
// The local player's level; 1 without a local player.
int32_t LocalPlayerLevel();
bool InfinityResources();
bool AllLevelsUnlocked();
std::string Localized(std::string_view key);
// A toast of the localized key.
void ShowToast(std::string_view key);
void RedrawHotbar();
// The local player's record in the save manager taken from the player again.
void RefreshLocalPlayerRecord();
// The storage the local player has open writes its cells into its record; nothing when none is open.
void SaveOpenedChest();
// The toast of a recipe just unlocked. A click on it leaves build mode, closes the inventory and the
// other recipe window, and opens the recipe's own window (`CraftMenu` or `BuildingMenu`).
void ShowUnlockedRecipeToast(const std::shared_ptr<engine::Sprite>& icon, GameState recipeWindow);

}  // namespace Torvane::UI::Slots
