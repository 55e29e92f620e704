/*
 * Moves the UI selection: three components do it when enabled, two watch it every frame. The two
 * auto-focus ones start a routine and act at the end of the frame, while
 * z_AutoSelectFirstSelectable acts at once. The watchers ask the current event system and do
 * nothing without one.
 */
#include "game/utils/ui/ui_Focus.hpp"

#include <stdexcept>

#include "engine/tasks/Waits.hpp"
#include "engine/ui/EventSystem.hpp"

namespace {

bool StillShown(const engine::Behaviour& behaviour) {
    return behaviour.enabled() && behaviour.gameObject().activeInHierarchy();
}

void Focus(engine::ui::InputField& field) {
    field.Select();
    field.ActivateInputField();
}

}  // namespace

void ui_AutoFocusInputField::OnEnable() {
    StartRoutine(FocusAtFrameEnd());
}

engine::Routine ui_AutoFocusInputField::FocusAtFrameEnd() {
    co_await engine::WaitForEndOfFrame();
    // The object can be hidden or the component disabled during the wait, and focus must not move
    // then.
    if (!StillShown(*this)) co_return;
    if (inputField1) Focus(*inputField1);
    if (inputField2) Focus(*inputField2);
}

void ui_AutoFocusSelectable::OnEnable() {
    StartRoutine(FocusAtFrameEnd());
}

engine::Routine ui_AutoFocusSelectable::FocusAtFrameEnd() {
    co_await engine::WaitForEndOfFrame();
    if (!StillShown(*this)) co_return;
    // Raised inside the routine after the wait, not directly from OnEnable.
    if (!selectable) throw std::logic_error("ui_AutoFocusSelectable: no selectable is set");
    selectable->Select();
    if (auto* field = dynamic_cast<engine::ui::InputField*>(selectable.get())) field->ActivateInputField();
}

void z_AutoSelectFirstSelectable::OnEnable() {
    const auto selectables = gameObject().GetComponentsInChildren<engine::ui::Selectable>();
    if (selectables.empty()) return;
    engine::ui::Selectable& first = *selectables.front();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&first.gameObject());
    first.Select();
    // OnSelect is called directly, so the control gets it even when there is no event system.
    engine::ui::BaseEventData none;
    first.OnSelect(none);
}

void ui_KeepSelectedOnCanvas::Update() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return;
    engine::SceneObject* selected = events->currentSelectedGameObject();
    if (selected) {
        // Only clears here; a replacement is chosen by a later Update that finds nothing selected.
        if (!selected->activeInHierarchy()) events->SetSelectedGameObject(nullptr);
        return;
    }
    for (engine::ui::Selectable* selectable : gameObject().GetComponentsInChildren<engine::ui::Selectable>())
        if (selectable->interactable()) {
            selectable->Select();
            return;
        }
}

void ui_PreventDeselectInGroup::Update() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return;
    engine::SceneObject* selected = events->currentSelectedGameObject();
    // While something is selected `sel` follows it, so moving from A to B is allowed and a later
    // clearing returns to B.
    if (selected && sel != selected)
        sel = engine::Ref<engine::SceneObject>(*selected);
    else if (sel && !selected)
        events->SetSelectedGameObject(sel.get());
}
