/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position.
 * Dragging, the wheel, the scrollbars and the normalised setters all end in MoveContent, with
 * distances measured in the viewport's space. Dragging and the wheel then call
 * KeepContentCovering, while the setters clamp their value instead. LateUpdate closes the loop: it
 * reads the resulting position, writes it to the scrollbars and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace engine::ui {

RectTransform& ScrollRect::View() const {
    return viewport_ ? *viewport_ : RectOf(*this);
}

// Boxes the content's corners after bringing them into viewport space, so scaled or rotated
// content is measured by the room it takes up there.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const Transform& view = View().transform();
    const auto corners = content_->GetWorldCorners();
    Bounds b{Vector2(view.InverseTransformPoint(corners[0])),
             Vector2(view.InverseTransformPoint(corners[0]))};
    for (const Vector3& corner : corners) {
        const Vector2 local(view.InverseTransformPoint(corner));
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    const Vector2 viewSize = View().rect().size();
    const Vector2 pivot = content_->pivot();
    for (int i = 0; i < 2; ++i) {
        const float excess = viewSize[i] - (b.max[i] - b.min[i]);
        // Smaller content is padded to the view's size, split by the pivot: 60 wide in a view of
        // 100 with pivot 0.25 gains 10 at min and 30 at max. Callers rely on the bounds being at
        // least as large as the view.
        if (excess <= 0.0f) continue;
        b.min[i] -= excess * pivot[i];
        b.max[i] += excess * (1.0f - pivot[i]);
    }
    return b;
}

float ScrollRect::NormalizedAlong(Axis axis) const {
    if (!content_) return 0.0f;
    const int i = static_cast<int>(axis);
    const Bounds content = ContentBounds();
    const Rect view = View().rect();
    const float hidden = content.size()[i] - view.size()[i];
    // Without a hidden part there is no scroll range; returning 0 also avoids the division by
    // zero.
    if (hidden <= 0.0f) return 0.0f;
    return (view.position()[i] - content.min[i]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAlong(Axis::Horizontal), NormalizedAlong(Axis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedAlong(Axis::Horizontal, position.x);
    SetNormalizedAlong(Axis::Vertical, position.y);
}

void ScrollRect::SetNormalizedAlong(Axis axis, float value) {
    if (!content_) return;
    const int i = static_cast<int>(axis);
    const Bounds content = ContentBounds();
    const Rect view = View().rect();
    const float hidden = content.size()[i] - view.size()[i];
    if (hidden <= 0.0f) return;
    Vector2 delta(0.0f);
    // Inverts NormalizedAlong: with a view from 0 to 100 and content 300 wide, 200 is hidden, so a
    // value of 0.25 puts the content's min at -50.
    delta[i] = view.position()[i] - std::clamp(value, 0.0f, 1.0f) * hidden - content.min[i];
    MoveContent(delta);
}

void ScrollRect::MoveContent(const Vector2& viewportDelta) {
    if (viewportDelta == Vector2(0.0f)) return;
    // The distance goes through world space into the parent's space, the one the anchored position
    // is changed in. It is converted as a vector, not a point, so the origins of the spaces don't
    // enter.
    const Vector3 world = View().transform().TransformVector({viewportDelta.x, viewportDelta.y, 0.0f});
    const Transform* parent = content_->transform().parent();
    const Vector2 local(parent ? parent->InverseTransformVector(world) : world);
    content_->SetAnchoredPosition(content_->anchoredPosition() + local);
}

void ScrollRect::KeepContentCovering() {
    const Bounds content = ContentBounds();
    const Rect view = View().rect();
    Vector2 offset(0.0f);
    for (int i = 0; i < 2; ++i) {
        // As the bounds are at least as large as the view, a gap can be open at one end of an axis
        // but not at both.
        if (content.min[i] > view.position()[i])
            offset[i] = view.position()[i] - content.min[i];
        else if (content.max[i] < view.position()[i] + view.size()[i])
            offset[i] = view.position()[i] + view.size()[i] - content.max[i];
    }
    MoveContent(offset);
}

// Takes screen coordinates directly as world coordinates at z = 0.
Vector2 ScrollRect::ViewportPoint(const Vector2& screenPoint) const {
    return Vector2(View().transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f}));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !content_ || !isActiveAndEnabled()) return;
    dragging_ = true;
    dragStartPoint_ = ViewportPoint(eventData.position);
    dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !content_) return;
    Vector2 wanted = ViewportPoint(eventData.position) - dragStartPoint_;
    if (!horizontal_) wanted.x = 0.0f;
    if (!vertical_) wanted.y = 0.0f;
    const Vector2 now = content_->anchoredPosition();
    // Each event starts again from the position at the start of the drag and applies the whole
    // pointer distance, so what KeepContentCovering took back earlier does not add up. An axis
    // that is switched off keeps its present position.
    content_->SetAnchoredPosition(
        {horizontal_ ? dragStartContent_.x : now.x, vertical_ ? dragStartContent_.y : now.y});
    MoveContent(wanted);
    KeepContentCovering();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content_ || !isActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y = -delta.y;
    if (vertical_ && !horizontal_) {
        // With one axis enabled, the larger of the two wheel deltas drives it, so a sideways wheel
        // can scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    MoveContent(delta * scrollSensitivity_);
    KeepContentCovering();
}

void ScrollRect::LinkScrollbar(Scrollbar* scrollbar, Axis axis) {
    // A bar set while this is disabled is linked later by OnEnable; subscribing here as well would
    // handle each change twice.
    if (!scrollbar || !isActiveAndEnabled()) return;
    scrollbar->onValueChanged().Subscribe([this, axis](float value) { SetNormalizedAlong(axis, value); },
                                          this);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().UnsubscribeOwner(this);
    horizontalScrollbar_ = scrollbar;
    LinkScrollbar(scrollbar, Axis::Horizontal);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().UnsubscribeOwner(this);
    verticalScrollbar_ = scrollbar;
    LinkScrollbar(scrollbar, Axis::Vertical);
}

void ScrollRect::OnEnable() {
    LinkScrollbar(horizontalScrollbar_.get(), Axis::Horizontal);
    LinkScrollbar(verticalScrollbar_.get(), Axis::Vertical);
}

void ScrollRect::OnDisable() {
    if (horizontalScrollbar_) horizontalScrollbar_->onValueChanged().UnsubscribeOwner(this);
    if (verticalScrollbar_) verticalScrollbar_->onValueChanged().UnsubscribeOwner(this);
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    const Bounds content = ContentBounds();
    const Vector2 viewSize = View().rect().size();
    const Vector2 position = normalizedPosition();
    const auto show = [&](Scrollbar* bar, int i) {
        if (!bar) return;
        bar->SetSize(content.size()[i] > 0.0f ? viewSize[i] / content.size()[i] : 1.0f);
        // Without notification, as the bar's event would call SetNormalizedAlong and move the
        // content again, for a stepped bar to the rounded value.
        bar->SetValueWithoutNotify(position[i]);
    };
    show(horizontalScrollbar_.get(), 0);
    show(verticalScrollbar_.get(), 1);
    if (reported_ && *reported_ == position) return;
    // The first position is recorded without an event; later ones raise it when they differ from
    // the last one reported.
    const bool first = !reported_;
    reported_ = position;
    if (!first) onValueChanged_.Raise(position);
}

}  // namespace engine::ui
