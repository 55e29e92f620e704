#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/slots/SlotCreators.hpp"

// The chest window over the local player's opened chest: opening lays out the chest's cells;
// closing releases the chest (its changed cells go to the room) and returns to play.
class OpenedChestWindow : public ChestInventoryWindow {
public:
    engine::Ref<Torvane::UI::Slots::ChestCellsCreator> chestCellsCreator;
    std::vector<Torvane::UI::Slots::BaseSlotUI*> chestSlots;

protected:
    void OnOpen() override;
    void OnClose() override;
};
