#pragma once

#include "engine/core/Object.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/inventory/StorageGamepadSupport.hpp"

// The chest window's gamepad: the storage moves, a swap saving the opened chest, and action 62
// opening the rename.
class ChestInventoryGamepadSupport : public StorageWindowGamepadSupport<ChestInventoryWindow> {
public:
    static constexpr int32_t kRenameAction = 62;

protected:
    void OnSwapped() override;
    void HandleOwnActions(engine::InputPlayer& player) override;
};
