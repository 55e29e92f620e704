#pragma once

#include <array>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Rect.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of an interface object, placed inside its parent's rectangle by anchors (fractions
// of the parent's rectangle), a pivot (fraction of its own rectangle) and the pivot's offset from
// the anchors. The object's transform holds the pivot's position: moving the transform moves the
// anchored position, and resizing a rectangle keeps every descendant at its anchored position.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& sizeDelta);
    // The pivot's offset from the point the anchors give it in the parent's rectangle.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own space: the pivot is at the origin.
    Rect rect() const;
    // The rectangle it would have inside a parent rectangle of this size.
    Rect RectInside(const Vector2& parentSize) const;
    // Bottom left, top left, top right, bottom right, in world space (screen pixels for a canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a point in world space lies inside the rectangle.
    bool Contains(const Vector2& worldPoint) const;

    // The rectangle of the parent object; null at a root.
    RectTransform* parentRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 AnchorReference() const;
    // Runs `change` and puts this rectangle and every rectangle below it back at their anchored
    // positions.
    template <class Change>
    void Reshape(Change&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

// The object's rectangle, added when it has none yet.
RectTransform& RectOf(SceneObject& object);
RectTransform& RectOf(const Component& component);
// A new object with a rectangle, under `parent` when given.
SceneObject& CreateUiObject(std::string name, RectTransform* parent = nullptr);

}  // namespace engine::ui
