/*
 * Measures UI rectangles in another transform's space and turns distances there into scroll
 * positions. Scrolling to a target takes the viewport's space as the common one: the target's box
 * gives a distance to the viewport's centre, the content's box gives the scrollable length, and
 * their quotient shifts the normalized position. The toggle and selectable helpers stand apart and
 * share no state with this.
 */
#include "game/utils/legacy/UIExtensions.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/Selectable.hpp"

namespace Torvane::Utils::Extension::UIExtensions {
namespace {

// The viewport, or the scroll view's own rectangle when it has none.
const engine::ui::RectTransform& ViewportOf(const engine::ui::ScrollRect& scroll) {
    if (const engine::ui::RectTransform* viewport = scroll.viewport()) return *viewport;
    return engine::ui::RectOf(scroll);
}

}  // namespace

engine::Bounds TransformBoundsTo(const engine::ui::RectTransform* source, const engine::Transform& target) {
    if (!source) return {};
    const auto corners = source->GetWorldCorners();
    // Both extremes start from a real corner, not from zero, so that a rectangle away from the
    // target's origin does not get a box stretched to include that origin.
    engine::Vector3 min = target.InverseTransformPoint(corners[0]);
    engine::Vector3 max = min;
    for (const engine::Vector3& corner : corners) {
        // Each corner is converted separately because the source may be rotated relative to the
        // target; the box then encloses the turned rectangle and can be larger than it.
        const engine::Vector3 local = target.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return engine::Bounds::FromMinMax(min, max);
}

float NormalizeScrollDistance(const engine::ui::ScrollRect& scroll, int axis, float distance) {
    if (axis < 0 || axis > 2)
        throw std::out_of_range("NormalizeScrollDistance: axis " + std::to_string(axis) +
                                " is not 0, 1 or 2");
    const engine::ui::RectTransform& viewport = ViewportOf(scroll);
    const float contentSize = TransformBoundsTo(scroll.content(), viewport.transform()).size()[axis];
    const engine::Rect viewRect = viewport.rect();
    // A rectangle has no depth, so along axis 2 the whole depth of the content counts as range.
    const float viewportSize = axis == 0 ? viewRect.width : axis == 1 ? viewRect.height : 0.0f;
    const float range = contentSize - viewportSize;
    return range == 0.0f ? 0.0f : distance / range;
}

void ScrollToCeneter(engine::ui::ScrollRect& scroll, const engine::ui::RectTransform& target) {
    const engine::ui::RectTransform& viewport = ViewportOf(scroll);
    const engine::Bounds bounds = TransformBoundsTo(&target, viewport.transform());
    const engine::Rect viewRect = viewport.rect();
    // Positive when the target's centre lies below the viewport's. With content 500 high, a
    // viewport of 200 and a target 60 too low, the share is 60 / 300 = 0.2, and a position of 0.5
    // becomes 0.3.
    const float distance = viewRect.yMin() + viewRect.height * 0.5f - bounds.center.y;
    const float position = scroll.verticalNormalizedPosition() - NormalizeScrollDistance(scroll, 1, distance);
    scroll.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ToggleInnerSelectable(engine::SceneObject& object, bool enabled) {
    for (engine::ui::Selectable* selectable : object.GetComponentsInChildren<engine::ui::Selectable>())
        selectable->SetEnabled(enabled);
}

engine::ui::Toggle* LastToggleInGroup(const engine::ui::ToggleGroup& group) {
    const auto on = group.ActiveToggles();
    return on.empty() ? nullptr : on.back();
}

}  // namespace Torvane::Utils::Extension::UIExtensions
