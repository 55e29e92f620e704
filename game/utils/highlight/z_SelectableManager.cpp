/*
 * Turns mouse buttons 0 and 1 into selection changes once per frame. Update only reads the input;
 * SelectionStep takes it as plain flags, asks the highlight manager what is under the pointer and
 * updates currentSelectable, which Deselect clears.
 */
#include "game/utils/highlight/z_SelectableManager.hpp"

#include "engine/input/Input.hpp"
#include "game/utils/highlight/PointerTarget.hpp"

void z_SelectableManager::Update() {
    SelectionStep(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButtonDown(1));
}

void z_SelectableManager::SelectionStep(bool primaryDown, bool secondaryDown) {
    if (primaryDown) {
        if (highlightableManager->currentHighlightable.Value()) {
            const engine::Collider* collider = highlightableManager->currentCollider.get();
            i_Selectable* target = collider ? pointer_target::Of<i_Selectable>(*collider) : nullptr;
            i_Selectable* current = currentSelectable.Value();
            // Clicking the selected object again fires neither exit nor enter. A null target still
            // counts as a change: the old selection gets its exit and nothing enters.
            if (target != current) {
                if (current) current->OnSelectExit();
                currentSelectable.SetValue(target);
                if (target) target->OnSelectEnter();
            }
        } else {
            Deselect();
        }
    }
    if (secondaryDown) Deselect();
    // Read again after the clicks, so a fresh selection gets its first stay in the same step as
    // its enter, and one just ended gets none.
    if (i_Selectable* selected = currentSelectable.Value()) selected->OnSelectStay();
}

void z_SelectableManager::Deselect() {
    i_Selectable* current = currentSelectable.Value();
    if (!current) return;
    current->OnSelectExit();
    currentSelectable.SetValue(nullptr);
}
