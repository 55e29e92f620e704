/*
 * Blocks by storing an end time and switching the canvas group off; Update compares the clock with
 * that time and switches the group on again.
 */
#include "game/ui/windowkit/ui_InteractionBlocker.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"

namespace {

float Now() {
    return engine::App::Current().time().time();
}

}  // namespace

void ui_InteractionBlocker::DisableInteraction(float time) {
    unblockTime = Now() + time;
    z_BehaviourExtension::GetOrAddComponent<engine::ui::CanvasGroup>(gameObject()).SetInteractable(false);
}

void ui_InteractionBlocker::EnableInteraction() {
    unblockTime = 0.0f;
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->SetInteractable(true);
}

void ui_InteractionBlocker::Update() {
    // Blocking for 2 seconds at time 10 ends on the first frame past 12. With the end time at 0
    // the test keeps passing, so a group switched off elsewhere is switched on again here.
    if (Now() > unblockTime) EnableInteraction();
}
