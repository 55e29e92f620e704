/*
 * Small components that each do one job from a lifecycle hook. Most stand alone; the exception is
 * delayed destruction, which calls Notify on marked descendants so that they leave the hierarchy
 * before their ancestor is destroyed.
 */
#include "game/utils/behaviours/z_SmallBehaviours.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/ReflectionProbe.hpp"
#include "game/utils/callbacks/DelayedStep.hpp"
#include "game/utils/extensions/z_VectorExtension.hpp"

void z_BakeReflectionProbe::Start() {
    if (onStart) Bake();
}

void z_BakeReflectionProbe::OnEnable() {
    if (onEnable) Bake();
}

void z_BakeReflectionProbe::Bake() {
    if (auto* probe = GetComponent<engine::ReflectionProbe>()) probe->RenderProbe();
}

void z_ClampAngles::Update() {
    // With limits of -5 and 5, an angle of 350 is read as -10 and becomes -5.
    transform().SetEulerAngles(
        z_VectorExtension::ClampAngles(transform().eulerAngles(), minAngles, maxAngles));
}

void z_CursorHelper::SetLock(bool value) {
    // The wanted state is remembered here because the toggle key flips this field, not the
    // engine's cursor state.
    locked = value;
    engine::Input::SetCursorLockState(value ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    engine::Input::SetCursorVisible(!value);
}

void z_CursorHelper::Update() {
    if (engine::Input::GetKeyDown(toggleKey)) SetLock(!locked);
}

void z_NotifyMeBeforeYouDestroy::Notify() {
    transform().SetParent(nullptr);
}

void z_DestroyWithDelay::OnEnable() {
    // Each enable starts its own countdown, so after a disable and a new enable the earlier one
    // still destroys the object. A delay of 0 or less runs DestroyMe at once, inside OnEnable.
    ExecuteWithDelayWhileAlive(*this, delay, [](z_DestroyWithDelay& self) { self.DestroyMe(); });
}

void z_DestroyWithDelay::DestroyMe() {
    // Passing true includes inactive descendants. They must detach before Destroy, which takes
    // whatever is still below the object with it.
    for (auto* notified : GetComponentsInChildren<z_NotifyMeBeforeYouDestroy>(true)) notified->Notify();
    engine::Destroy(gameObject());
}

void z_DoNotDestroyOnLoad::Awake() {
    // Keeping an object across scene loads works on root objects, so it leaves its parent first.
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
}

void z_ShowOnlyInDebugBuild::OnEnable() {
    if (!engine::App::Current().application().isDevelopmentBuild) gameObject().SetActive(false);
}
