#pragma once

#include "engine/ui/EventData.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// Which way a slider or scrollbar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline Axis AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft
               ? Axis::Horizontal
               : Axis::Vertical;
}
inline bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// Where a screen point falls along the direction inside `area`, 0 at the start and 1 at the end,
// clamped.
float PositionAlong(const RectTransform& area, const Vector2& screenPoint, SlideDirection direction);
// Sets the anchors of `rect` along the direction's axis to the span [from, to] measured from the
// start.
void SetSpanAlong(RectTransform& rect, SlideDirection direction, float from, float to);
// The value a navigation move gives: +1 along the direction, -1 against it, 0 across it.
int StepSign(SlideDirection direction, MoveDirection move);

}  // namespace engine::ui
