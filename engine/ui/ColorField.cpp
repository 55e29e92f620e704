/*
 * Maps between positions on a two-part hue field and colours, and turns pointer presses and drags
 * into picks. Each pointer or local position is first normalized by the field's rectangle, then
 * passes through PickAt, which stores the colour and raises the event.
 */
#include "engine/ui/ColorField.hpp"

#include <algorithm>

#include "engine/math/ColorHsv.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/SlideAxis.hpp"

namespace engine::ui {

Color ColorField::ColorAt(const Vector2& normalized) {
    const float hue = std::clamp(normalized.x, 0.0f, 1.0f);
    const float height = std::clamp(normalized.y, 0.0f, 1.0f);
    // Lower half, full saturation: height 0.25 gives value 0.5. Above it the value stays 1 and
    // height 0.75 gives saturation 0.5.
    if (height < 0.5f) return HsvToRgb(hue, 1.0f, height * 2.0f);
    return HsvToRgb(hue, 1.0f - (height - 0.5f) * 2.0f, 1.0f);
}

Vector2 ColorField::PositionOf(const Color& color) {
    const Hsv hsv = RgbToHsv(color);
    // Black has no saturation either, so without this case the last line would place it at the
    // top, with white.
    if (hsv.s <= 0.0f && hsv.v <= 0.0f) return {hsv.h, 0.0f};
    if (hsv.s > hsv.v) return {hsv.h, hsv.v * 0.5f};
    return {hsv.h, 1.0f - hsv.s * 0.5f};
}

void ColorField::PickAt(const Vector2& normalized) {
    color_ = ColorAt(normalized);
    colorChanged_.Raise(color_);
}

void ColorField::PickAtLocal(const Vector2& fromCentre) {
    const Vector2 size = RectOf(*this).rect().size();
    // A rectangle without area has no normalized positions, and dividing by its size would fail.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    PickAt({fromCentre.x / size.x + 0.5f, fromCentre.y / size.y + 0.5f});
}

void ColorField::PickAtScreen(const Vector2& screenPoint) {
    const RectTransform& area = RectOf(*this);
    PickAt({PositionAlong(area, screenPoint, SlideDirection::LeftToRight),
            PositionAlong(area, screenPoint, SlideDirection::BottomToTop)});
}

void ColorField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) PickAtScreen(eventData.position);
}

void ColorField::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) PickAtScreen(eventData.position);
}

void ColorField::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag start without first covering the threshold distance, so small movements pick
    // too.
    eventData.useDragThreshold = false;
}

}  // namespace engine::ui
