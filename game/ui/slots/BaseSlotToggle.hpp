#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Toggle.hpp"

// The toggle of an item or recipe slot. Every click flips it and raises `onSingleClick`; a second
// click within `doublePressTime` of the last one raises `onDoubleClick` with the toggle on once
// that time has run out. Submit does nothing: the windows act on it themselves.
class BaseSlotToggle : public engine::ui::Toggle {
public:
    float doublePressTime = 0.25f;

    engine::Event<>& onSingleClick() { return onSingleClick_; }
    engine::Event<>& onDoubleClick() { return onDoubleClick_; }
    int32_t clickCount() const { return clickCount_; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData&) override {}
    using engine::ui::Toggle::OnSelect;
    // A selection from code or navigation: on, and a single click.
    void OnSelect();

private:
    bool Usable() const { return isActiveAndEnabled() && IsInteractable(); }
    void SingleClick();
    void DoubleClick();
    // Advances the shared clock each frame until the window after the last click has closed.
    engine::Routine Timing();

    int32_t clickCount_ = 0;
    float firstClickTime_ = 0.0f;
    float currentTime_ = 0.0f;
    engine::Event<> onSingleClick_;
    engine::Event<> onDoubleClick_;
};
