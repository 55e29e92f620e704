#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "game/monetization/dailybonus/DailyBonusWindow.hpp"

// Beside the strip's scroll view: tells the daily-bonus window that the strip is dragged and when
// the drag ends.
class DailyBonusStripDrag : public engine::Behaviour,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
public:
    engine::Ref<DailyBonusWindow> window;

    void OnDrag(engine::ui::PointerEventData& eventData) override {
        if (window) window->OnDragScroll(eventData);
    }
    void OnEndDrag(engine::ui::PointerEventData& eventData) override {
        if (window) window->OnEndScrollDrag(eventData);
    }
};
