#pragma once

#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/items/BaseSlotUI.hpp"

namespace Torvane::UI::Slots {

// An inventory or bought extra cell: navigation selects it through its slot toggle.
class InventorySlotUI : public BaseSlotUI,
                        public engine::ui::ISelectHandler,
                        public engine::ui::ISubmitHandler {
public:
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData&) override {}
};

// A chest cell: any selection switches its toggle on.
class ChestSlotUI : public BaseSlotUI, public engine::ui::ISelectHandler, public engine::ui::ISubmitHandler {
public:
    void OnSelect(engine::ui::BaseEventData&) override {
        if (toggle) toggle->SetIsOn(true);
    }
    void OnSubmit(engine::ui::BaseEventData&) override {}
};

// A plain toggle that ignores submit.
class UnSubmitToggle : public engine::ui::Toggle {
public:
    void OnSubmit(engine::ui::BaseEventData&) override {}
};

}  // namespace Torvane::UI::Slots
