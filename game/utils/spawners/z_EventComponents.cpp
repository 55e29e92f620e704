/*
 * Small components that answer enabling, waking, a key or a frame by switching objects, effects,
 * time scale, frame rate or selection. Delayed work goes through ExecuteWithDelayWhileAlive, whose
 * callbacks read the component's fields when the delay ends, not when it was scheduled. The time
 * freeze uses its own enabled flag: TryToFreeze sets it so that Update can watch the frames, and
 * Resume clears it.
 */
#include "game/utils/spawners/z_EventComponents.hpp"

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "game/utils/callbacks/DelayedStep.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"
#include "game/utils/spawners/ObjectLists.hpp"

void z_EntityList::Switch(bool enabledNow) {
    const std::vector<engine::SceneObject*> first =
        RawObjects(enabledNow ? disableWhenEnable : enableWhenEnabled);
    const std::vector<engine::SceneObject*> second =
        RawObjects(enabledNow ? enableWhenEnabled : disableWhenEnable);
    // Deactivation runs first, so an object in both lists ends up active either way.
    z_BehaviourExtension::SetActive(first, false);
    z_BehaviourExtension::SetActive(second, true);
}

void z_EntityList::Apply() {
    Switch(gameObject().activeInHierarchy());
}

void z_EngineEventWithDelay::Invoke(float delay) {
    ExecuteWithDelayWhileAlive(*this, delay, [](z_EngineEventWithDelay& self) { self.onTime.Invoke(); });
}

void z_ShowVfxWithDelay::OnEnable() {
    ExecuteWithDelayWhileAlive(*this, delay, [](z_ShowVfxWithDelay& self) {
        // Tested when the delay ends, since the effect may have gone in the meantime.
        if (!self.vfx) return;
        z_BehaviourExtension::Show(&self.vfx->gameObject());
        self.vfx->Play(true);
    });
}

void z_ShowVfxWithDelay::OnDisable() {
    if (vfx) z_BehaviourExtension::Hide(&vfx->gameObject());
}

void z_DestroyAfterTimeout::Awake() {
    engine::Destroy(gameObject(), timeout);
}

void z_DisableInPlayMode::Awake() {
    // A positive delay takes precedence, and `onlyInFirstFrame` is then not consulted.
    if (delay > 0.0f) {
        ExecuteWithDelayWhileAlive(*this, delay,
                                   [](z_DisableInPlayMode& self) { self.gameObject().SetActive(false); });
        return;
    }
    if (onlyInFirstFrame && engine::App::Current().time().frameCount() != 0) return;
    gameObject().SetActive(false);
}

void z_EnableByInput::Update() {
    if (!engine::Input::GetKeyDown(keyCode)) return;
    if (targetComponent) targetComponent->SetEnabled(!targetComponent->enabled());
    if (targetEntity) targetEntity->SetActive(!targetEntity->activeSelf());
}

void z_GameTimeFreeze::TryToFreeze() {
    engine::App& app = engine::App::Current();
    // A refused call changes nothing, so a freeze already running keeps its end frame.
    if (app.time().time() < nextTime) return;
    nextTime = app.time().time() + timeout;
    // With `frameCount` 3 at frame 100 this gives 103, and the first Update at or past that frame
    // resumes.
    frameNumberToResume = app.time().frameCount() + frameCount;
    app.time().SetTimeScale(timeScale);
    SetEnabled(true);
}

void z_GameTimeFreeze::Resume() {
    // The scale becomes 1 whatever it was before the freeze.
    engine::App::Current().time().SetTimeScale(1.0f);
    SetEnabled(false);
}

void z_GameTimeFreeze::Update() {
    if (engine::App::Current().time().frameCount() >= frameNumberToResume) Resume();
}

void z_LimitFpsForEditorAndWindows::ApplyFps() {
    engine::App::Current().application().targetFrameRate = fps;
}

void z_PreventDeselectionGroup::Update() {
    if (!evt) return;
    engine::SceneObject* current = evt->currentSelectedGameObject();
    // A new selection is remembered; an empty one is refilled from `sel` while that object exists.
    if (current && current != sel.get())
        sel = current;
    else if (sel && !current)
        evt->SetSelectedGameObject(sel.get());
}
