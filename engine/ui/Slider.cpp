/*
 * Keeps one number inside a range and mirrors it into the anchors of two optional rectangles.
 * Pointer input becomes a fraction of the range in DragTo, while navigation moves add a step. Both
 * paths, like changes to the range itself, end in Set, the one place that changes the value. Set
 * clamps, stores and redraws before it raises the event, so listeners already see the new state.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Rounding.hpp"

namespace engine::ui {

float Slider::Clamped(float value) const {
    // std::clamp needs the lower bound first, so the two are sorted; a minimum of 10 with a
    // maximum of 0 still works.
    const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? static_cast<float>(RoundToInt(clamped)) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged_.Raise(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its place may have moved: 5 in 0..10 sits
    // at 0.5, but at 0.375 once the minimum is 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetDirection(SlideDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (fillRect_) SetSpanAlong(*fillRect_, direction_, 0.0f, n);
    if (handleRect_) SetSpanAlong(*handleRect_, direction_, n, n);
}

void Slider::DragTo(const PointerEventData& eventData) {
    // The handle's parent is the area to measure in, else the fill's, because anchors are
    // fractions of the parent.
    RectTransform* moving = handleRect_ ? handleRect_.get() : fillRect_.get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    SetNormalizedValue(PositionAlong(area ? *area : rectTransform(), eventData.position, direction_));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) DragTo(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) DragTo(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData) {
    const int sign = StepSign(direction_, eventData.moveDir);
    if (sign == 0 || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    // The move counts as used even when the value is already at the end of its range.
    eventData.Use();
    SetValue(value_ + static_cast<float>(sign) * step);
}

}  // namespace engine::ui
