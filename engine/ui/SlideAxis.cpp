/*
 * Converts between fractions along a slide direction and the geometry of rectangles. Reversed
 * directions are mirrored here, so callers can work with fractions that grow along the direction.
 */
#include "engine/ui/SlideAxis.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine::ui {

float PositionAlong(const RectTransform& area, const Vector2& screenPoint, SlideDirection direction) {
    const int i = static_cast<int>(AxisOf(direction));
    const Vector3 local = area.transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Rect r = area.rect();
    const float size = r.size()[i];
    // An area without extent gives 0 instead of dividing by zero.
    if (size <= 0.0f) return 0.0f;
    const float t = std::clamp((local[i] - r.position()[i]) / size, 0.0f, 1.0f);
    return IsReversed(direction) ? 1.0f - t : t;
}

void SetSpanAlong(RectTransform& rect, SlideDirection direction, float from, float to) {
    const int i = static_cast<int>(AxisOf(direction));
    Vector2 min = rect.anchorMin();
    Vector2 max = rect.anchorMax();
    // Mirroring swaps the ends to keep min below max: 0.2 to 0.5 becomes 0.5 to 0.8. The other
    // axis keeps its anchors.
    min[i] = IsReversed(direction) ? 1.0f - to : from;
    max[i] = IsReversed(direction) ? 1.0f - from : to;
    rect.SetAnchors(min, max);
}

// Returns 0 for a move across the axis, which tells the caller to treat it as navigation.
int StepSign(SlideDirection direction, MoveDirection move) {
    const bool horizontal = AxisOf(direction) == Axis::Horizontal;
    int sign = 0;
    if (horizontal && move == MoveDirection::Right) sign = 1;
    if (horizontal && move == MoveDirection::Left) sign = -1;
    if (!horizontal && move == MoveDirection::Up) sign = 1;
    if (!horizontal && move == MoveDirection::Down) sign = -1;
    return IsReversed(direction) ? -sign : sign;
}

}  // namespace engine::ui
