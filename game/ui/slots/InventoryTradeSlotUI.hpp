#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/slots/SlotViews.hpp"

namespace Torvane::UI::Slots {

// An inventory cell while trading: it also marks whether the trader the local player last talked
// to wants its item (positive) or refuses it (negative).
class InventoryTradeSlotUI : public InventorySlotUI {
public:
    engine::Ref<engine::SceneObject> positiveTradeItem;
    engine::Ref<engine::SceneObject> negativeTradeItem;

    void UpdateView() override;
    void UpdateNewBuildingNotifications() override {}
};

}  // namespace Torvane::UI::Slots
