/*
 * Tells single from double clicks. Each click acts at once, while a per-frame routine waits to see
 * whether another follows.
 */
#include "game/ui/slots/BaseSlotToggle.hpp"

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"

void BaseSlotToggle::OnPointerClick(engine::ui::PointerEventData& eventData) {
    ++clickCount_;
    // Every click moves this start, so the window is measured from the latest click.
    firstClickTime_ = eventData.clickTime;
    currentTime_ = eventData.clickTime;
    SingleClick();
    StartRoutine(Timing());
}

void BaseSlotToggle::OnSelect() {
    if (!Usable()) return;
    SetIsOn(true);
    onSingleClick_.Raise();
}

void BaseSlotToggle::SingleClick() {
    if (!Usable()) return;
    // Flips before raising, so listeners read the new state.
    SetIsOn(!isOn());
    onSingleClick_.Raise();
}

void BaseSlotToggle::DoubleClick() {
    if (Usable()) {
        // Two clicks flip the toggle back to where it began, so it is forced on before the event.
        SetIsOn(true);
        onDoubleClick_.Raise();
    }
    clickCount_ = 0;
}

engine::Routine BaseSlotToggle::Timing() {
    while (clickCount_ != 0) {
        currentTime_ += engine::CurrentTime().unscaledDeltaTime();
        if (currentTime_ >= firstClickTime_ + doublePressTime) {
            if (clickCount_ >= 2) DoubleClick();
            clickCount_ = 0;
        }
        engine::Wait frameEnd = engine::WaitForEndOfFrame();
        co_await frameEnd;
    }
}
