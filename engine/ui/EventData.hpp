#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"

namespace engine::ui {

// What an interface event carries. Selection changes made by code carry this base; pointer and
// navigation events carry the derived kinds, so a handler can tell the cause.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

enum class SelectionCause { Code, Pointer, Navigation };
SelectionCause CauseOf(const BaseEventData& data);

// The top-most interface object under a screen point.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Vector2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;  // draw order inside the canvas
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (the mouse, id -1, with a state per button; or a finger, by its id).
class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  // since the previous frame
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    // What the pointer is over now, and what it was over when pressed.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that last received an enter event, and the chain of hovered objects.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object handling the press (down or, lacking one, click), the object hit by it, and the
    // object that would be dragged.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta != Vector2(0.0f); }
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation move from keys, a gamepad's pad or stick.
class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
