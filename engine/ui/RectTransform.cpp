/*
 * Works out interface rectangles from anchors, pivot and size delta. Neither the rectangle nor the
 * anchored position is stored: sizes are computed by going up through the parents, and the
 * anchored position is the transform's local position minus the point the anchors give. A change
 * to any of the four fields would therefore shift anchored positions, so the setters go through
 * Reshape, which restores them and marks the layout for a rebuild.
 */
#include "engine/ui/RectTransform.hpp"

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Recurses up to the first ancestor without a parent rectangle, whose anchors then contribute
// nothing to its size.
Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    return RectInside(parent ? parent->rect().size() : Vector2(0.0f));
}

Rect RectTransform::RectInside(const Vector2& parentSize) const {
    // The size delta is added to the span between the anchors. With anchors 0 to 1 in a parent 200
    // wide, a delta of -20 gives a width of 180, and a pivot of 0.5 makes it run from -90 to 90.
    const Vector2 size = sizeDelta_ + parentSize * (anchorMax_ - anchorMin_);
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0.0f);
    const Rect area = parent->rect();
    // The pivot picks the point between the two anchors. Anchors 0 to 1 with a pivot of 0.5 give
    // 0.5, which is 0 in a parent running from -100 to 100.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return area.position() + area.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    const Vector2 local = AnchorReference() + position;
    const Vector3 now = transform().localPosition();
    // Leaves the transform untouched when nothing moves, which is common when Reshape restores
    // many rectangles.
    if (now.x == local.x && now.y == local.y) return;
    transform().SetLocalPosition({local.x, local.y, now.z});
}

template <class Change>
void RectTransform::Reshape(Change&& change) {
    // All positions must be recorded before the change, as they are derived from the values about
    // to change. Descendants are included because a stretched child changes size with its parent
    // and so passes the change on. The order of restoring does not matter: a reference point
    // depends on the parent's size and pivot, not on where the parent is.
    std::vector<std::pair<RectTransform*, Vector2>> placed;
    placed.emplace_back(this, anchoredPosition());
    for (RectTransform* below : GetComponentsInChildren<RectTransform>(true))
        if (below != this) placed.emplace_back(below, below->anchoredPosition());
    change();
    for (auto& [rectTransform, position] : placed) rectTransform->SetAnchoredPosition(position);
    MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    if (anchor != anchorMin_) Reshape([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(const Vector2& anchor) {
    if (anchor != anchorMax_) Reshape([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // Changes both anchors in one Reshape, so positions are restored and the layout marked once.
    if (min != anchorMin_ || max != anchorMax_)
        Reshape([&] {
            anchorMin_ = min;
            anchorMax_ = max;
        });
}
void RectTransform::SetPivot(const Vector2& pivot) {
    // The anchored position is kept, so the rectangle moves around it: at a width of 100, going
    // from pivot 0.5 to 0 turns the range -50 to 50 into 0 to 100.
    if (pivot != pivot_) Reshape([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta != sizeDelta_) Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    Vector2 delta = sizeDelta_;
    // Solves the formula in RectInside for the size delta. A size of 150 in a parent of 200 with
    // anchors 0 to 1 needs -50. The other axis keeps its delta.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::Contains(const Vector2& worldPoint) const {
    // Testing in the object's own space makes this hold for rotated and scaled rectangles too.
    // Points on the edges count as inside.
    const Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::OnEnable() {
    MarkLayoutForRebuild(*this);
}
void RectTransform::OnDisable() {
    MarkLayoutForRebuild(*this);
}

// May add a component to the object, so it is not a plain lookup.
RectTransform& RectOf(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.gameObject());
}

SceneObject& CreateUiObject(std::string name, RectTransform* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    // Puts the pivot on its anchor point, which with the default anchors is the centre of the
    // parent's rectangle, wherever the parent's own pivot is.
    RectOf(object).SetAnchoredPosition(Vector2(0.0f));
    return object;
}

}  // namespace engine::ui
