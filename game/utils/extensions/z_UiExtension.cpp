/*
 * Hands the interface selection to the first Selectable found for an object; the component
 * overload forwards its own object, and the selection stays untouched when the control or event
 * system is missing.
 */
#include "game/utils/extensions/z_UiExtension.hpp"

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"

namespace z_UiExtension {

void SetUiFocus(engine::SceneObject& object) {
    engine::ui::Selectable* control = object.GetComponentInChildren<engine::ui::Selectable>();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (control && events) events->SetSelectedGameObject(&control->gameObject());
}

void SetUiFocus(const engine::Component& component) {
    SetUiFocus(component.gameObject());
}

}  // namespace z_UiExtension
