/*
 * Runs three aiming steps of the intro: waking the son, taking the belt and opening the window.
 * Each step shows its target on Begin, and Aim shows the step's button while the camera's ray hits
 * the given layers. End hides both and sets the next cutscene stage, and the last step also turns
 * the camera before the timeline resumes.
 */
#include "game/guided/cutscene/AimQTEs.hpp"

#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"

namespace Torvane::UI::Cutscene {

namespace {

using Stage = IntroCutsceneManager::CutsceneStage;

void SetStage(Stage stage) {
    if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance()) manager->SetStage(stage);
}

void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void Focus(engine::ui::Button& button) {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&button.gameObject());
}

}  // namespace

void AimQTE::BeginAiming(engine::Transform* target) {
    BaseQTE::Begin();
    Show(target, true);
}

void AimQTE::EndAiming(engine::Transform* target, engine::ui::Button* button) {
    BaseQTE::End();
    Show(target, false);
    Show(button, false);
}

void AimQTE::Aim(engine::Transform* target, engine::ui::Button* button, int32_t layers) const {
    if (!button) return;
    const engine::Camera* camera = fpsCamera ? fpsCamera->Camera.get() : nullptr;
    // Without a camera or a target there is nothing to aim with, so a button left over from an
    // earlier call is hidden too.
    if (!fpsCameraTransform || !camera || !target) {
        Show(button, false);
        return;
    }
    const engine::Ray ray{fpsCameraTransform->position(), fpsCameraTransform->forward()};
    const bool hit = engine::Physics::Raycast(ray, kRayLength, layers);
    // Read before Show changes it. Focus is then taken only when the button appears, not again on
    // each call while it stays visible.
    const bool wasShown = button->gameObject().activeSelf();
    Show(button, hit);
    if (!hit) return;
    AlignButton(*camera, button->transform(), target->position());
    // The shown button takes the focus, so Return or the gamepad's submit presses it.
    if (!wasShown) Focus(*button);
    // With the pointer captured the crosshair stands for it: a left click presses the aimed button.
    if (engine::Input::cursorLockState() == engine::CursorLockMode::Locked &&
        engine::Input::GetMouseButtonDown(0)) {
        engine::ui::BaseEventData click;
        button->OnSubmit(click);
    }
}

void WakeSonQTE::Begin() {
    BeginAiming(son.get());
    SetStage(Stage::AwaitWakeSon);
}

void WakeSonQTE::End() {
    EndAiming(son.get(), wakeSonButton.get());
    SetStage(Stage::TakeBelt);
}

void BeltQTE::Begin() {
    // Sets no stage itself: WakeSonQTE::End has already moved the cutscene to TakeBelt.
    BeginAiming(beltPoint.get());
}

void BeltQTE::End() {
    EndAiming(beltPoint.get(), takeBeltButton.get());
    SetStage(Stage::OpenWindow);
}

void OpenWindowQTE::Begin() {
    BeginAiming(windowPoint.get());
}

void OpenWindowQTE::End() {
    EndAiming(windowPoint.get(), openWindowButton.get());
    // With no camera to turn, the stage change and the resume happen at once; otherwise the
    // timeline would stay paused waiting for a turn that never ends.
    if (!fpsCameraTransform) {
        SetStage(Stage::Faint);
        if (engine::PlayableDirector* timeline = Timeline()) timeline->Resume();
        return;
    }
    engine::Transform& camera = *fpsCameraTransform;
    // The stage changes and the timeline resumes only when the turn is complete. The callback
    // captures nothing and looks up the manager and the timeline at that moment, so it does not
    // depend on this object still existing.
    engine::DOLocalRotate(camera, {0.0f, 180.0f, 0.0f}, kTurnSeconds).SetTarget(camera).OnComplete([] {
        SetStage(Stage::Faint);
        if (engine::PlayableDirector* timeline = Timeline()) timeline->Resume();
    });
}

}  // namespace Torvane::UI::Cutscene
