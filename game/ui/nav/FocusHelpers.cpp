/*
 * Keeps a gamepad cancel meant for a dropdown item from also closing the window around it, and
 * moves UI focus to an object the pointer enters. Fill must run first, because the other handlers
 * do nothing without a window.
 */
#include "game/ui/nav/FocusHelpers.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/extensions/z_UiExtension.hpp"

namespace Torvane::UI::Utils {

// Starts at the parent and takes the nearest window. The old reference is dropped first, so none
// remains if no ancestor has one.
void DropdownItemPreventCancelHandler::Fill() {
    _windowPopup = {};
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* window = t->gameObject().GetComponent<WindowPopup>()) {
            _windowPopup = window;
            return;
        }
}

void DropdownItemPreventCancelHandler::Prevent(bool prevent) {
    if (_windowPopup) _windowPopup->SetPreventCloseGamepad(prevent);
}

void DropdownItemPreventCancelHandler::OnSelect(engine::ui::BaseEventData&) {
    Prevent(true);
}

void DropdownItemPreventCancelHandler::OnCancel(engine::ui::BaseEventData&) {
    Prevent(false);
}

void DropdownItemPreventCancelHandler::OnSubmit(engine::ui::BaseEventData&) {
    Prevent(false);
}

void DropdownItemPreventCancelHandler::OnPointerEnter(engine::ui::PointerEventData&) {
    Prevent(true);
}

void DropdownItemPreventCancelHandler::OnDestroy() {
    // An item destroyed while selected gets no cancel or submit, so the block is lifted here.
    if (_windowPopup && _windowPopup->isOpen()) Prevent(false);
}

}  // namespace Torvane::UI::Utils

void FocusOnMousePointer::OnPointerEnter(engine::ui::PointerEventData&) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Skips an object that already has focus, so it is not focused twice.
    if (!events || events->currentSelectedGameObject() == &gameObject()) return;
    z_UiExtension::SetUiFocus(gameObject());
}
