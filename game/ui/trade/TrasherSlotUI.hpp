#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "game/items/BaseSlotUI.hpp"

// A sell cell of the trader's bin: it marks whether the trader wants (positive) or dislikes
// (negative) the item in it.
class TrasherSlotUI : public Torvane::UI::Slots::BaseSlotUI,
                      public engine::ui::ISelectHandler,
                      public engine::ui::ISubmitHandler {
public:
    engine::Ref<engine::SceneObject> positiveTradeItem;
    engine::Ref<engine::SceneObject> negativeTradeItem;

    // Without a trade partner the marks stay as they are.
    void UpdateView() override;
    void UpdateNewBuildingNotifications() override {}
    void OnSelect(engine::ui::BaseEventData&) override {
        if (toggle) toggle->SetIsOn(true);
    }
    void OnSubmit(engine::ui::BaseEventData&) override {}
};
