/*
 * Turns one online flag into the state of four object lists. The callback holds a Ref to the
 * component and tests it before the call, so a destroyed component is skipped.
 */
#include "game/ui/online/ui_OnlineStatusChanged.hpp"

void ui_OnlineStatusChanged::OnEnable() {
    subscription_.Subscribe([self = engine::Ref<ui_OnlineStatusChanged>(*this)](bool online) {
        if (self) self->OnIsOnlineChanged(online);
    });
    // Applies the current value at once, so a change made while disabled is caught up.
    OnIsOnlineChanged(OnlineFlag::IsOnline());
}

void ui_OnlineStatusChanged::OnDisable() {
    subscription_.Reset();
}

void ui_OnlineStatusChanged::OnIsOnlineChanged(bool value) {
    for (const engine::Ref<engine::ui::Selectable>& control : interactables)
        if (control) control->SetInteractable(value);
    for (const engine::Ref<engine::ui::CanvasGroup>& group : canvasGroups)
        if (group) group->SetInteractable(value);
    for (const engine::Ref<engine::SceneObject>& object : gameObjectToEnable)
        if (object) object->SetActive(value);
    for (const engine::Ref<engine::SceneObject>& object : gameObjectToDisable)
        if (object) object->SetActive(!value);
}
