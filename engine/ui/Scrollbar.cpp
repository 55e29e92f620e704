/*
 * Keeps a value and a handle size, both within 0..1, and turns presses, drags and navigation moves
 * into new values. Input goes through Set, which rounds to a step, redraws the handle and then
 * raises the event. The handle's start is value * (1 - size), a relation that drawing, paging and
 * dragging share and must keep in common.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"

namespace engine::ui {

float Scrollbar::Stepped(float value) const {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (steps_ <= 1) return clamped;
    const float last = static_cast<float>(steps_ - 1);
    // With 5 steps the values lie 0.25 apart: 0.3 becomes round(1.2) / 4 = 0.25.
    return std::round(clamped * last) / last;
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Stepped(value);
    // Compared after rounding, so a drag within one step raises no event.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Raise(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(steps, 0);
    Set(value_, true);
}

void Scrollbar::SetDirection(SlideDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect_) return;
    const float start = value_ * (1.0f - size_);
    // Value 0.5 and size 0.2 span 0.4 to 0.6.
    SetSpanAlong(*handleRect_, direction_, start, start + size_);
}

RectTransform& Scrollbar::Area() const {
    // The handle's anchors are fractions of its parent, so pointer positions are measured there
    // too.
    RectTransform* area = handleRect_ ? handleRect_->parentRect() : nullptr;
    return area ? *area : rectTransform();
}

float Scrollbar::StepSize() const {
    return steps_ > 1 ? 1.0f / static_cast<float>(steps_ - 1) : 0.1f;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    const float at = PositionAlong(Area(), eventData.position, direction_);
    const float start = value_ * (1.0f - size_);
    if (at >= start && at <= start + size_) return;
    SetValue(value_ + (at < start ? -size_ : size_));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    const float at = PositionAlong(Area(), eventData.pressPosition, direction_);
    grabOffset_ = at - value_ * (1.0f - size_);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable() || size_ >= 1.0f) return;
    const float at = PositionAlong(Area(), eventData.position, direction_);
    // Solves the start formula for the value: size 0.2, grab offset 0.05 and pointer at 0.65 give
    // 0.6 / 0.8 = 0.75. A full-size handle has returned above, before this could divide by zero.
    SetValue((at - grabOffset_) / (1.0f - size_));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    const int sign = StepSign(direction_, eventData.moveDir);
    // Moves across the bar, or on a bar that is not interactable, pass the selection on instead.
    if (sign == 0 || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    eventData.Use();
    SetValue(value_ + static_cast<float>(sign) * StepSize());
}

}  // namespace engine::ui
