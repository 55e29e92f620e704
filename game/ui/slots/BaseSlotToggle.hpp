#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/Toggle.hpp"

// The toggle of an item or recipe slot; a double click is an event of its own.
class BaseSlotToggle : public engine::ui::Toggle {
public:
    engine::Event<>& onDoubleClick() { return onDoubleClick_; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override {
        engine::ui::Toggle::OnPointerClick(eventData);
        if (eventData.clickCount == 2) onDoubleClick_.Raise();
    }

private:
    engine::Event<> onDoubleClick_;
};
