#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/ui/slots/SlotViews.hpp"

class Chest;

namespace Torvane::UI::Slots {

using SlotAction = std::function<void(BaseSlotUI&)>;

// The button at the end of the inventory grid that offers the extra cells still to buy.
class BuyAdditionalSlot : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> buyButton;
};

// Builds one view per inventory-only and bought cell of the local player, then the buy button while
// cells are left to buy.
class InventorySlotCreator : public engine::Behaviour {
public:
    std::string slotTemplate;  // an object template with an InventorySlotUI
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    std::string buyButtonTemplate;  // an object template with a BuyAdditionalSlot

    void CreateSlots(std::vector<BaseSlotUI*>& created, const SlotAction& singleClick,
                     const SlotAction& doubleClick);
};

// Builds one view per cell of an opened chest.
class ChestCellsCreator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> container;
    std::string slotTemplate;  // an object template with a ChestSlotUI
    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;

    void CreateSlots(Chest& chest, std::vector<BaseSlotUI*>& created, const SlotAction& doubleClick);
};

}  // namespace Torvane::UI::Slots
