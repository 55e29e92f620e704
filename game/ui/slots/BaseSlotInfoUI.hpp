#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI::Slots {

// The body of a detail panel, redrawn whenever the panel opens.
class BaseSlotInfoUI : public engine::Behaviour {
public:
    virtual void UpdateView() {}
};

// The fixed body of an inventory item's panel.
class InventorySlotInfoUI : public BaseSlotInfoUI {
public:
    engine::Ref<engine::ui::Text> itemNameText;
    engine::Ref<engine::ui::Image> iconItem;
};

}  // namespace Torvane::UI::Slots
