/*
 * Tracks the pointer and selection state of controls and finds which control a navigation move
 * goes to. Enabled controls register in a shared list, which FindSelectable searches by geometry.
 * OnMove asks Neighbour for a target according to the navigation mode and hands it to the event
 * system. The event system in turn reports back through OnSelect and OnDeselect, which keep
 * hasSelection_ current.
 */
#include "engine/ui/Selectable.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {
namespace {

EnabledList<Selectable>& Selectables() {
    return AppStatic<EnabledList<Selectable>>::Get();
}

struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 center() const { return (min + max) * 0.5f; }
};

// The box is aligned to the world axes and drops z, so a rotated control counts with its enclosing
// box.
Bounds WorldBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    Bounds b{Vector2(corners[0]), Vector2(corners[0])};
    for (const Vector3& c : corners) {
        b.min = glm::min(b.min, Vector2(c));
        b.max = glm::max(b.max, Vector2(c));
    }
    return b;
}

Vector2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            return {0.0f, -1.0f};
        case MoveDirection::None:
            break;
    }
    return {0.0f, 0.0f};
}

bool IsHorizontal(MoveDirection direction) {
    return direction == MoveDirection::Left || direction == MoveDirection::Right;
}

}  // namespace

std::vector<Selectable*> Selectable::allSelectables() {
    return Selectables().Snapshot();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    // The flag changes before the selection is cleared, so handlers run by that call already see
    // the control as disabled.
    interactable_ = interactable;
    EventSystem* system = EventSystem::current();
    if (!interactable && system && system->currentSelectedGameObject() == &gameObject())
        system->SetSelectedGameObject(nullptr);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
}

bool Selectable::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction(gameObject());
}

// Scores candidates by their centres as seen from the edge of this control's box. If nothing lies
// ahead, wrapping can fall back to the farthest control behind.
Selectable* Selectable::FindSelectable(const Vector2& direction, bool wrap) const {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length == 0.0f) return nullptr;
    const Vector2 dir = direction / length;
    const Bounds own = WorldBounds(rectTransform());
    const Vector2 halfSize = (own.max - own.min) * 0.5f;
    // The edge point lies along the direction by the box's half extent projected onto it: for a
    // box 100 by 40, moving right starts 50 from the centre and moving up starts 20 from it.
    const Vector2 edge = own.center() + dir * (std::abs(dir.x) * halfSize.x + std::abs(dir.y) * halfSize.y);

    Selectable* best = nullptr;
    float bestScore = 0.0f;
    Selectable* farthest = nullptr;
    float farthestAlong = 0.0f;
    float farthestAcross = 0.0f;
    for (Selectable* candidate : allSelectables()) {
        if (candidate == this || !candidate->IsInteractable() ||
            candidate->navigation().mode == NavigationMode::None)
            continue;
        const Vector2 position = WorldBounds(candidate->rectTransform()).center();
        const Vector2 toCandidate = position - edge;
        const float ahead = glm::dot(dir, toCandidate);
        if (ahead > 0.0f) {
            // This is the cosine of the angle divided by the distance, so near and straight ahead
            // wins. Moving right, an offset of (100, 0) scores 0.01 and (60, 60) scores 60 / 7200,
            // about 0.0083. The test for ahead > 0 also rules out a zero offset, which would
            // divide by zero.
            const float score = ahead / glm::dot(toCandidate, toCandidate);
            if (score > bestScore) {
                bestScore = score;
                best = candidate;
            }
            continue;
        }
        const Vector2 fromCenter = position - own.center();
        const float along = glm::dot(dir, fromCenter);
        const float across = std::abs(dir.x * fromCenter.y - dir.y * fromCenter.x);
        // Controls within half a unit along the direction count as level, and the one least off to
        // the side wins. Moving right, a control at -300.3 with no sideways offset replaces one at
        // -300 that is 40 off.
        if (along < 0.0f && (!farthest || along < farthestAlong - 0.5f ||
                             (along <= farthestAlong + 0.5f && across < farthestAcross))) {
            farthest = candidate;
            farthestAlong = along;
            farthestAcross = across;
        }
    }
    return best ? best : (wrap ? farthest : nullptr);
}

Selectable* Selectable::Neighbour(MoveDirection direction) const {
    // Directions are relative to the control's own rotation, so left on a turned control means its
    // own left side.
    const Vector2 dir(transform().rotation() * Vector3(DirectionVector(direction), 0.0f));
    switch (navigation_.mode) {
        case NavigationMode::None:
            return nullptr;
        case NavigationMode::Explicit:
            switch (direction) {
                case MoveDirection::Left:
                    // Explicit targets are returned as set, without the interactability check that
                    // FindSelectable makes.
                    return navigation_.selectOnLeft.get();
                case MoveDirection::Right:
                    return navigation_.selectOnRight.get();
                case MoveDirection::Up:
                    return navigation_.selectOnUp.get();
                case MoveDirection::Down:
                    return navigation_.selectOnDown.get();
                case MoveDirection::None:
                    return nullptr;
            }
            return nullptr;
        case NavigationMode::Horizontal:
            return IsHorizontal(direction) ? FindSelectable(dir, navigation_.wrapAround) : nullptr;
        case NavigationMode::Vertical:
            return IsHorizontal(direction) ? nullptr : FindSelectable(dir, navigation_.wrapAround);
        case NavigationMode::Automatic:
            // wrapAround is not passed on here, so it has no effect in automatic mode.
            return FindSelectable(dir);
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return Neighbour(MoveDirection::Left);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return Neighbour(MoveDirection::Right);
}
Selectable* Selectable::FindSelectableOnUp() const {
    return Neighbour(MoveDirection::Up);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return Neighbour(MoveDirection::Down);
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while a selection change is under way, so a select or deselect handler cannot
    // start a nested one through here.
    if (system && !system->alreadySelecting()) system->SetSelectedGameObject(&gameObject());
}

// The order of the tests sets the priority: a pressed control stays Pressed when the pointer
// leaves it, and a selected one shows Selected rather than Highlighted under the pointer.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    EventSystem* system = EventSystem::current();
    if (IsInteractable() && navigation_.mode != NavigationMode::None && system)
        system->SetSelectedGameObject(&gameObject(), eventData);
    // Set even when the control is not interactable; currentSelectionState tests for that first
    // and still reports Disabled.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* target = Neighbour(eventData.moveDir);
    EventSystem* system = EventSystem::current();
    // Without a target the event stays unused and the selection remains where it is.
    if (!target || !system) return;
    eventData.Use();
    system->SetSelectedGameObject(&target->gameObject(), eventData);
}

void Selectable::OnEnable() {
    Selectables().Add(*this);
}

void Selectable::OnDisable() {
    Selectables().Remove(*this);
    // Pointer state is dropped so that a control disabled during a press or hover does not come
    // back pressed or highlighted.
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace engine::ui
