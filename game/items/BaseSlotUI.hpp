#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/SlotModel.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"

namespace Torvane::UI::Slots {

// The view of one item cell, bound to its one-cell model.
class BaseSlotUI : public engine::Behaviour {
public:
    engine::Ref<BaseSlotToggle> toggle;
    engine::Ref<engine::ui::Image> iconItem;
    engine::Ref<engine::ui::Text> counterText;
    engine::Ref<engine::ui::Image> health;            // the condition bar
    engine::Ref<engine::SceneObject> selectablePart;  // shown while the view is selected
    bool lockedDrag = false;
    engine::Ref<engine::SceneObject> notificationContainer;
    engine::Ref<engine::ui::Text> notificationCounterText;
    engine::Ref<SlotModel> slotModel;

    bool IsEmpty() const { return !slotModel || slotModel->IsEmpty(); }
    // Redraws the view; the cell's own drawing comes with the crafting panels.
    virtual void UpdateView() { UpdateNewBuildingNotifications(); }
    virtual void UpdateNewBuildingNotifications() {}
};

}  // namespace Torvane::UI::Slots
