#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/SlideAxis.hpp"

namespace engine::ui {

// A handle of a fraction `size` of the bar placed by `value` (0..1, in steps when it has more than
// one). Dragging the handle moves it; pressing beside it moves a page (one handle size) towards
// the pointer; navigation moves along its direction step by step (a tenth without steps).
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    // Clamped to 0..1.
    void SetSize(float size);
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    SlideDirection direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Stepped(float value) const;
    void UpdateVisuals();
    RectTransform& Area() const;
    float StepSize() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<RectTransform> handleRect_;
    float grabOffset_ = 0.0f;  // where along the handle it was grabbed, as a fraction of the bar
    Event<float> onValueChanged_;
};

}  // namespace engine::ui
