#pragma once

#include <optional>

#include "engine/core/Event.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

class Scrollbar;

// A viewport onto a larger content rectangle (a child of the viewport), moved by dragging, by the
// scroll wheel, by its scrollbars or by the normalised position (0..1 per axis: 0 shows the
// content's left or bottom edge, 1 its right or top edge). The content is kept covering the
// viewport; content smaller than the viewport stays on its pivot's side. onValueChanged fires in
// LateUpdate when the normalised position changed.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Null: its own rectangle.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return NormalizedAlong(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Horizontal, value); }
    float verticalNormalizedPosition() const { return NormalizedAlong(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(Axis::Vertical, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    RectTransform& View() const;
    // The content's bounds in the viewport's space, grown to the viewport's size when smaller.
    Bounds ContentBounds() const;
    float NormalizedAlong(Axis axis) const;
    void SetNormalizedAlong(Axis axis, float value);
    // Moves the content by a distance in the viewport's space.
    void MoveContent(const Vector2& viewportDelta);
    void KeepContentCovering();
    Vector2 ViewportPoint(const Vector2& screenPoint) const;
    void LinkScrollbar(Scrollbar* scrollbar, Axis axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Event<Vector2> onValueChanged_;
    bool dragging_ = false;
    Vector2 dragStartPoint_{0.0f};
    Vector2 dragStartContent_{0.0f};
    std::optional<Vector2> reported_;
};

}  // namespace engine::ui
