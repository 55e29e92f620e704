#pragma once

#include "engine/core/Object.hpp"
#include "game/ui/inventory/StorageGamepadSupport.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

// The treasure chest window's gamepad: the storage moves.
class TreasureChestInventoryWindowGamepadSupport
    : public StorageWindowGamepadSupport<TreasureChestInventoryWindow> {};
