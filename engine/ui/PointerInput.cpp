/*
 * Each frame the pointer state is refreshed from the input, hover events go out first, and then
 * press, release and drag are worked out for each button or finger. The state lives in one
 * PointerEventData per pointer and button, so what a press records (pressed object, drag object,
 * press position, click time) is there for the release in a later frame. Touches replace the mouse
 * while there are any. The mouse keeps its last hit test in mouseHit_ and repeats it only when
 * something relevant changed. The helpers rely on UpdatePosition having stored the current hit
 * before they run.
 */
#include "engine/ui/PointerInput.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Raycast.hpp"

namespace engine::ui {
namespace {

// Buttons are handled in this order within a frame. The enum values double as the button indices
// given to Input.
constexpr InputButton kMouseButtons[] = {InputButton::Left, InputButton::Right, InputButton::Middle};

// An object counts as being below itself, so CommonRoot can return one of its own arguments.
bool IsAtOrBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// Climbs from `a` and returns the first object that also has `b` at or below it, which is the
// nearest shared ancestor. Null when either is null or they sit in separate trees.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (IsAtOrBelow(*b, t->gameObject())) return &t->gameObject();
    return nullptr;
}

// The top-most hit at the position; none while the cursor is locked.
RaycastResult HitAt(const Vector2& position) {
    RaycastResult hit;
    hit.screenPosition = position;
    if (Input::cursorLockState() == CursorLockMode::Locked) return hit;
    auto hits = RaycastAll(position);
    if (!hits.empty()) hit = std::move(hits.front());
    return hit;
}

// An earlier hit on an object that was destroyed or deactivated since then.
bool HitWentAway(const RaycastResult& hit, bool hitSomething) {
    // A reference to a destroyed object reads as null, just like a test that hit nothing. The
    // separate flag tells the two apart, so an empty hit does not force a new test every frame.
    return hitSomething && (!hit.gameObject || !hit.gameObject->activeInHierarchy());
}

void UpdatePosition(PointerEventData& data, const Vector2& position, const RaycastResult& hit) {
    // The delta needs the previous position, so it is taken before the position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = hit;
}

void ProcessPress(EventSystem& system, PointerEventData& data) {
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    // Turned on again at every press, ahead of the handlers called below.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything that does not lead to the selected object clears the selection. This comes
    // before the down event, so a selection made by a down handler is kept.
    if (events::GetEventHandler<ISelectHandler>(hit) != system.currentSelectedGameObject())
        system.SetSelectedGameObject(nullptr, data);

    SceneObject* pressed = events::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
    // With no down handler in the chain, the click handler becomes the pressed object, so that the
    // release can still match it and click.
    if (!pressed) pressed = events::GetEventHandler<IPointerClickHandler>(hit);
    const float now = CurrentTime().unscaledTime();
    // The time is measured from the previous press, not from the first one. Presses on one object
    // at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3; another at 1.8 starts again at 1.
    const bool again =
        pressed && data.lastPress == pressed && now - data.clickTime < PointerInput::kMultiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = events::GetEventHandler<IDragHandler>(hit);
    events::Execute(data.pointerDrag.get(), data,
                    &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Sends up first, then either a click or a drop, then the end of the drag. The fields are cleared
// last because the handlers and the conditions still read them.
void ProcessRelease(PointerEventData& data) {
    SceneObject* hit = data.pointerCurrentRaycast.gameObject.get();
    events::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = events::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to lead to the same object as the press. An object that is both
    // pressed and dragged stays eligible, so releasing over it clicks instead of dropping, and the
    // drag still ends below.
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
        events::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        events::ExecuteHierarchy(hit, data, &IDropHandler::OnDrop);
    if (data.pointerDrag && data.dragging)
        events::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    // Must be read before pointerPress is reset; the next press compares against it to count
    // repeated clicks.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
}

void ProcessDrag(PointerEventData& data, int threshold) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float limit = static_cast<float>(threshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < limit * limit) return;
        events::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // When another object than the pressed one takes the drag, such as a scrolling parent of a
    // button, the press is ended with an up event and can no longer become a click.
    if (data.pointerPress != data.pointerDrag) {
        events::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    events::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// A press and a release reported in the same frame are handled in that order and make a full
// click. After a release the drag object is gone, so ProcessDrag returns at once.
void ProcessButton(EventSystem& system, PointerEventData& data, bool pressed, bool released) {
    data.Reset();
    if (pressed) ProcessPress(system, data);
    if (released) ProcessRelease(data);
    ProcessDrag(data, system.pixelDragThreshold());
}

}  // namespace

void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* target) {
    // Without a target, or when the entered object is gone, there is no chain to climb, so the
    // exits go to the recorded hovered list instead.
    if (!target || !data.pointerEnter) {
        // Iterates over a copy, so a handler that changes the hovered list does not disturb the
        // loop.
        const auto hovered = data.hovered;
        for (const Ref<SceneObject>& object : hovered)
            events::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        data.pointerEnter.Reset();
        if (!target) return;
    }
    if (data.pointerEnter == target) return;
    // Null when nothing was entered before, and then the enter loop below runs up to the top of
    // the tree. Moving from a parent to its child gives the parent as root, so the parent gets no
    // exit and only the objects below it are entered.
    SceneObject* root = CommonRoot(data.pointerEnter.get(), target);
    if (data.pointerEnter) {
        for (Transform* t = &data.pointerEnter->transform(); t && &t->gameObject() != root; t = t->parent()) {
            SceneObject* object = &t->gameObject();
            events::Execute(object, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [object](const Ref<SceneObject>& h) { return !h || h == object; });
        }
    }
    data.pointerEnter = target;
    for (Transform* t = &target->transform(); t && &t->gameObject() != root; t = t->parent()) {
        SceneObject* object = &t->gameObject();
        events::Execute(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(object);
    }
}

PointerEventData& PointerInput::Data(int pointerId, InputButton button) {
    // Creates the state on first use. Map entries stay in place when others are added, so a
    // reference from here survives later calls.
    PointerEventData& data = pointers_[{pointerId, static_cast<int>(button)}];
    data.pointerId = pointerId;
    data.button = button;
    return data;
}

const PointerEventData* PointerInput::Find(int pointerId, InputButton button) const {
    const auto it = pointers_.find({pointerId, static_cast<int>(button)});
    return it == pointers_.end() ? nullptr : &it->second;
}

// Forgets presses, drags and hovers without sending any events for them. The next mouse frame
// tests for a hit anew.
void PointerInput::Clear() {
    pointers_.clear();
    mouseHit_.reset();
}

void PointerInput::Process(EventSystem& system) {
    if (Input::touchCount() > 0)
        ProcessTouches(system);
    else
        ProcessMouse(system);
}

void PointerInput::ProcessMouse(EventSystem& system) {
    const Vector2 position = Input::mousePosition();
    const bool locked = Input::cursorLockState() == CursorLockMode::Locked;
    bool pressedOrReleased = false;
    for (InputButton button : kMouseButtons) {
        const int index = static_cast<int>(button);
        pressedOrReleased =
            pressedOrReleased || Input::GetMouseButtonDown(index) || Input::GetMouseButtonUp(index);
    }
    if (!mouseHit_ || mouseHit_->position != position || mouseHit_->locked != locked || pressedOrReleased ||
        HitWentAway(mouseHit_->hit, mouseHit_->hitSomething)) {
        RaycastResult hit = HitAt(position);
        // Read before the hit is moved into mouseHit_ in the next statement.
        const bool hitSomething = static_cast<bool>(hit.gameObject);
        mouseHit_ = MouseHit{position, locked, std::move(hit), hitSomething};
    }
    // All three buttons share the one hit but keep separate press and drag state. Hover and scroll
    // are tracked on the left button's data alone.
    for (InputButton button : kMouseButtons) UpdatePosition(Data(-1, button), position, mouseHit_->hit);
    PointerEventData& left = Data(-1, InputButton::Left);
    left.Reset();
    HandlePointerExitAndEnter(left, left.pointerCurrentRaycast.gameObject.get());
    for (InputButton button : kMouseButtons) {
        PointerEventData& data = Data(-1, button);
        const int index = static_cast<int>(button);
        ProcessButton(system, data, Input::GetMouseButtonDown(index), Input::GetMouseButtonUp(index));
    }
    left.scrollDelta = Input::mouseScrollDelta();
    if (left.scrollDelta != Vector2(0.0f)) {
        left.Reset();
        events::ExecuteHierarchy(left.pointerCurrentRaycast.gameObject.get(), left,
                                 &IScrollHandler::OnScroll);
    }
}

void PointerInput::ProcessTouches(EventSystem& system) {
    for (const Touch& touch : Input::touches()) {
        PointerEventData& data = Data(touch.fingerId, InputButton::Left);
        const bool began = touch.phase == TouchPhase::Began;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A new finger starts with a delta of zero instead of a jump from the position the data
        // held before.
        if (began) data.position = touch.position;
        const SceneObject* held = data.pointerCurrentRaycast.gameObject.get();
        // A resting finger keeps its hit while the object is still active; over nothing, it is
        // tested again each frame.
        const bool still = touch.phase == TouchPhase::Stationary && data.position == touch.position && held &&
                           held->activeInHierarchy();
        UpdatePosition(data, touch.position, still ? data.pointerCurrentRaycast : HitAt(touch.position));
        data.Reset();
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        ProcessButton(system, data, began, ended);
        // A lifted finger hovers over nothing, so it exits everything after its release events.
        // `data` refers into the erased entry and must not be used after the erase.
        if (ended) {
            HandlePointerExitAndEnter(data, nullptr);
            pointers_.erase({touch.fingerId, static_cast<int>(InputButton::Left)});
        }
    }
}

}  // namespace engine::ui
