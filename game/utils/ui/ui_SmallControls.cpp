/*
 * Connects small components to wider actions: quitting, raising events from a toggle, and scaling
 * the drag threshold.
 */
#include "game/utils/ui/ui_SmallControls.hpp"

#include <stdexcept>

#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/utils/components/DragThreshold.hpp"
#include "game/utils/ui/z_CrossPlatformUtils.hpp"

void ui_ExitApplicationButton::OnPointerClick(engine::ui::PointerEventData&) {
    z_CrossPlatformUtils::Quit();
}

void ui_ExitApplicationButton::OnSubmit(engine::ui::BaseEventData&) {
    z_CrossPlatformUtils::Quit();
}

void ui_ToggleEngineEvent::Awake() {
    auto* toggle = gameObject().GetComponent<engine::ui::Toggle>();
    if (!toggle) throw std::logic_error("ui_ToggleEngineEvent needs a toggle on its object");
    // The lambda holds `this`, so the id is kept for OnDestroy to end the subscription with the
    // component.
    subscription_ = toggle->onValueChanged().Subscribe(
        [this](bool on) { (on ? onCallback : offCallback).Invoke(); }, this);
}

void ui_ToggleEngineEvent::OnDestroy() {
    // Looked up again and checked, as the object may have no toggle at this point.
    if (auto* toggle = gameObject().GetComponent<engine::ui::Toggle>())
        toggle->onValueChanged().Unsubscribe(subscription_);
}

void z_DragThreshold::Start() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return;
    // The result replaces the threshold it came from, so a second component of this kind would
    // scale it again.
    events->SetPixelDragThreshold(DragThreshold::Scaled(events->pixelDragThreshold(), engine::Screen::dpi()));
}
