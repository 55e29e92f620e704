/*
 * Opens and closes a quick-time event using objects held by the intro manager. Begin takes the
 * free-look camera, turns on the look control and crosshair and activates the event's object; End
 * switches the same things off under the same flags, so a flag changed in between would leave one
 * of them on. End can also move the timeline, at once or after a camera flight that outlasts the
 * call. Without a manager, the timeline, crosshair and look control are left alone.
 */
#include "game/guided/cutscene/BaseQTE.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"

namespace Torvane::UI::Cutscene {

IntroCutsceneManager* BaseQTE::Manager() {
    return IntroCutsceneManager::Instance();
}

engine::PlayableDirector* BaseQTE::Timeline() {
    IntroCutsceneManager* manager = Manager();
    return manager ? manager->cutsceneTimeline.get() : nullptr;
}

float BaseQTE::FrameSeconds() {
    return engine::App::Current().time().deltaTime();
}

void BaseQTE::Begin() {
    IntroCutsceneManager* manager = Manager();
    if (manager) fpsCamera = manager->cameraFreeLook;
    fpsCameraTransform = fpsCamera ? engine::Ref<engine::Transform>(fpsCamera->transform()) : nullptr;
    if (canCameraRotate && fpsCamera) {
        fpsCamera->Init(true);
        fpsCamera->SetEnabled(true);
        if (manager) IntroCutsceneManager::SetShown(manager->lookMobile, true);
    }
    gameObject().SetActive(true);
    if (enableCrosshair && manager) IntroCutsceneManager::SetShown(manager->crosshair, true);
    // Comes last so that End undoes a finished setup. End is virtual, so a derived End runs here,
    // before anything a derived Begin does after calling this one.
    if (skip) End();
}

void BaseQTE::End() {
    IntroCutsceneManager* manager = Manager();
    engine::PlayableDirector* timeline = Timeline();
    if (jumpTimelineAfter && timeline) {
        // Without a cached camera transform the jump is made at once, even when a flight was asked
        // for.
        if (interpolateCameraAfterEnd && fpsCameraTransform) {
            timeline->Pause();
            engine::Transform& camera = *fpsCameraTransform;
            // Read before the flight moves the camera, so the callback can put it back at the same
            // place under its parent.
            const engine::Vector3 localPosition = camera.localPosition();
            engine::Sequence flight = engine::Tweens::MakeSequence();
            flight.Append(engine::DOMove(camera, positionInterpolate, durationInterpolate));
            flight.Join(engine::DORotate(camera, rotationInterpolate, durationInterpolate));
            flight.SetTarget(camera);
            // The flight goes on after End has returned, so the callback holds references and
            // copied values instead of `this`. The time is set before Resume so that play
            // continues from the jump target.
            flight.OnComplete([director = engine::Ref<engine::PlayableDirector>(*timeline),
                               camera = engine::Ref<engine::Transform>(camera), localPosition,
                               time = jumpingTime] {
                if (!director || !camera) return;
                director->SetTime(time);
                camera->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
                camera->SetLocalPosition(localPosition);
                director->Resume();
            });
        } else {
            timeline->SetTime(jumpingTime);
        }
    }
    if (canCameraRotate && fpsCamera) {
        fpsCamera->SetEnabled(false);
        if (manager) IntroCutsceneManager::SetShown(manager->lookMobile, false);
    }
    gameObject().SetActive(false);
    if (enableCrosshair && manager) IntroCutsceneManager::SetShown(manager->crosshair, false);
}

void BaseQTE::AlignButton(const engine::Camera& camera, engine::Transform& button,
                          const engine::Vector3& point) {
    engine::Vector3 screen = camera.WorldToScreenPoint(point);
    // Negating the whole vector flips x and y along with the depth: (300, 200, -5) becomes (-300,
    // -200, 5).
    if (screen.z < 0.0f) screen = -screen;
    button.SetPosition(screen);
}

}  // namespace Torvane::UI::Cutscene
