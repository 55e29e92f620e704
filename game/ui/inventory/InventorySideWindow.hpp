#pragma once

#include <functional>

#include "game/items/HotbarSlotUI.hpp"

// Steps of the windows that show the player's inventory cells beside the hotbar.
namespace InventorySideWindow {

// From the window's creation: `recreate` runs at each unlocked inventory cell, until the window
// stops following.
void FollowUnlocks(const void* window, std::function<void()> recreate);
void StopFollowingUnlocks(const void* window);
// The open step's start: the inventory's open sound, and a hotbar double click runs `hotbarAction`.
void OpenBesideHotbar(std::function<void(Torvane::UI::Slots::HotbarSlotUI&)> hotbarAction);

}  // namespace InventorySideWindow
