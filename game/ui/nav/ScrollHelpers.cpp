/*
 * Scrolls a selected control into view for gamepad users and returns hidden content to its top.
 * Fill or the setters must supply the rectangle and the scroll view first, as SnapTo does nothing
 * without both.
 */
#include "game/ui/nav/ScrollHelpers.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/core/input/InputController.hpp"
#include "game/utils/legacy/UIExtensions.hpp"

namespace Torvane::UI::Windows::Selection {

void CenteredScroll::SnapTo() {
    if (!_scrollRect || !_rectTransform) return;
    // The scroll is computed from rectangles, so pending layout has to be applied first.
    engine::ui::Canvas::ForceUpdateCanvases();
    Utils::Extension::UIExtensions::ScrollToCeneter(*_scrollRect, *_rectTransform);
}

void CenteredScroll::Fill() {
    _rectTransform = &engine::ui::RectOf(*this);
    _scrollRect = {};
    // The search starts at the parent, so a scroll view on this same object is not taken.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<engine::ui::ScrollRect>()) {
            _scrollRect = scroll;
            return;
        }
}

void CenteredScroll::OnSelect(engine::ui::BaseEventData& eventData) {
    const InputSystem::InputController* hub = InputSystem::InputController::Instance();
    if (!hub || !hub->IsGamepadInput()) return;
    // A selection made by code leaves the scroll position alone.
    if (engine::ui::CauseOf(eventData) == engine::ui::SelectionCause::Code) return;
    SnapTo();
}

}  // namespace Torvane::UI::Windows::Selection

void ResetScrollContent::OnDisable() {
    if (!content) return;
    content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
}
