/*
 * Connects settings controls to the UI event system: selection shows a frame, and deselecting or
 * disabling hides it. Slider values are routed to the settings window by parameter, submits flip a
 * switch or raise an action, and the save-slot navigator links its buttons to neighbouring
 * controls. The select, deselect and disable overrides run the base handler first, then change the
 * frame.
 */
#include "game/core/settings/SettingsSelectables.hpp"

#include "engine/ui/EventSystem.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

// With `allowed` false the frame is left entirely alone, neither shown nor hidden, so a control
// that opts out does not disturb an object managed elsewhere.
void ShowFrame(const engine::Ref<engine::SceneObject>& frame, bool shown, bool allowed = true) {
    if (allowed && frame) frame->SetActive(shown);
}

}  // namespace

void SettingsMenuSliderContainerSelectable::OnChangeSliderValue(float value) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->SettingsWindow) return;
    // One slider class serves several settings, and `Parameter` decides which one a value reaches.
    // RemoteVoiceVolume and None are accepted but change nothing here.
    switch (Parameter) {
        case SettingsParameter::Sensitivity:
            ui->SettingsWindow->UpdateSens(value);
            break;
        case SettingsParameter::StickSize:
            ui->SettingsWindow->UpdateSizeStick(value);
            break;
        case SettingsParameter::Volume:
            ui->SettingsWindow->UpdateVolume(value);
            break;
        case SettingsParameter::None:
        case SettingsParameter::RemoteVoiceVolume:
            break;
    }
}

void SettingsMenuSliderContainerSelectable::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ShowFrame(selectedFrame, true);
}

void SettingsMenuSliderContainerSelectable::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    ShowFrame(selectedFrame, false);
}

void SettingsMenuSliderContainerSelectable::OnCancel(engine::ui::BaseEventData&) {
    // Hides the frame only; the base class is not called and the selection itself is not changed.
    ShowFrame(selectedFrame, false);
}

void SettingsMenuSliderContainerSelectable::OnDisable() {
    Selectable::OnDisable();
    // A control disabled while selected would otherwise come back with its frame still showing.
    ShowFrame(selectedFrame, false);
}

void SettingsMenuToggleContainerSelectable::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ShowFrame(selectedFrame, true);
}

void SettingsMenuToggleContainerSelectable::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    ShowFrame(selectedFrame, false);
}

void SettingsMenuToggleContainerSelectable::OnSubmit(engine::ui::BaseEventData&) {
    // The new value is the inverse of the one held now, so each submit flips the switch.
    if (Toggle) Toggle->SetToggleValue(!Toggle->value(), true);
}

void SettingsMenuToggleContainerSelectable::OnDisable() {
    Selectable::OnDisable();
    ShowFrame(selectedFrame, false);
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // Lets go of the selection only if this object holds it; clearing it unconditionally would
    // take the focus from another control when this one is disabled.
    if (events && events->currentSelectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
}

void SettingsDropdownSelectable::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ShowFrame(selectFrame, true, selectFrameEnabled);
}

void SettingsDropdownSelectable::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    ShowFrame(selectFrame, false, selectFrameEnabled);
}

void SettingsDropdownSelectable::OnCancel(engine::ui::BaseEventData&) {
    ShowFrame(selectFrame, false, selectFrameEnabled);
}

void SettingsDropdownSelectable::OnDisable() {
    Selectable::OnDisable();
    ShowFrame(selectFrame, false, selectFrameEnabled);
}

void ToggleSelection::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ShowFrame(selectObj, true, needSelectionObj);
}

void ToggleSelection::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    ShowFrame(selectObj, false, needSelectionObj);
}

void ToggleSelection::OnSubmit(engine::ui::BaseEventData&) {
    // Leaves the effect to subscribers; unlike the toggle container, no value is changed here.
    submitAction.Raise();
}

void ToggleSelection::OnDisable() {
    Selectable::OnDisable();
    ShowFrame(selectObj, false, needSelectionObj);
}

void SaveSlotUINavigator::SetPrevNavigation(engine::ui::Selectable* prev) {
    for (const engine::Ref<engine::ui::Selectable>& button : inButtons) {
        if (!button) continue;
        // Works on a copy of the button's links and writes it back, so directions not set here are
        // kept. A button in both lists can thus receive its previous and next neighbours from the
        // two methods, in either order.
        engine::ui::Navigation navigation = button->navigation();
        navigation.mode = engine::ui::NavigationMode::Explicit;
        // Up and left share one target, so the same neighbour is reached in a vertical or a
        // horizontal layout.
        navigation.selectOnUp = prev;
        navigation.selectOnLeft = prev;
        button->SetNavigation(navigation);
    }
}

void SaveSlotUINavigator::SetNextNavigation(engine::ui::Selectable* next) {
    for (const engine::Ref<engine::ui::Selectable>& button : outButtons) {
        if (!button) continue;
        engine::ui::Navigation navigation = button->navigation();
        navigation.mode = engine::ui::NavigationMode::Explicit;
        // Down and right mirror the pair used for the previous neighbour. A null `next` is stored
        // too, replacing any earlier target.
        navigation.selectOnDown = next;
        navigation.selectOnRight = next;
        button->SetNavigation(navigation);
    }
}
