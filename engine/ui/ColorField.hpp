#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine::ui {

class RectTransform;

// A field of colours to pick from by pointer: hue runs left to right; from the bottom edge to the
// middle the colour runs from black to its full colour, and on from there to white at the top.
// Positions are normalized, (0, 0) at the bottom left. colorChanged fires on every pick.
class ColorField : public Behaviour,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IInitializePotentialDragHandler {
public:
    // The colour at a normalized position (clamped), opaque.
    static Color ColorAt(const Vector2& normalized);
    // Where a colour lies on the field: black at the bottom, a colour whose saturation exceeds its
    // value in the lower half, the others in the upper half; alpha is ignored.
    static Vector2 PositionOf(const Color& color);

    // Picks the colour at the normalized position.
    void PickAt(const Vector2& normalized);
    // Picks the colour under a point given from the field's centre, in its own units.
    void PickAtLocal(const Vector2& fromCentre);
    const Color& color() const { return color_; }
    Event<Color>& colorChanged() { return colorChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void PickAtScreen(const Vector2& screenPoint);

    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    Event<Color> colorChanged_;
};

}  // namespace engine::ui
