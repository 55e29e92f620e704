/*
 * Once per frame, in the CameraBrains render stage, chooses a virtual camera, has it compute its
 * state and copies the result to this object's transform and camera. The choice is made afresh
 * each time, and active_ keeps it between frames so that a change can be noticed.
 */
#include "engine/camera/CameraBrain.hpp"

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Find.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

CameraBrain* CameraBrain::main() {
    Camera* camera = Camera::main();
    return camera ? camera->GetComponent<CameraBrain>() : nullptr;
}

void CameraBrain::OnEnable() {
    subscription_ =
        App::Current().renderStage(RenderStage::CameraBrains).Subscribe([this] { ManualUpdate(); });
}

void CameraBrain::OnDisable() {
    App::Current().renderStage(RenderStage::CameraBrains).Unsubscribe(subscription_);
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : FindObjectsOfType<VirtualCamera>()) {
        if (!candidate->isActiveAndEnabled()) continue;
        // With priorities 10 and 10 and activation orders 3 and 5, order 5 wins; a priority of 11
        // beats both whatever its order.
        if (!best || candidate->priority() > best->priority() ||
            (candidate->priority() == best->priority() &&
             candidate->activationOrder() > best->activationOrder()))
            best = candidate;
    }
    VirtualCamera* previous = active_.get();
    active_ = best;
    // Raised before the update below, so listeners still see the new camera's state from its
    // previous update. The new camera is null when no candidate is left.
    if (best != previous) cameraActivated_.Raise(best, previous);
    if (!best) return;
    best->UpdateCameraState(App::Current().time().deltaTime());
    const CameraState& state = best->state();
    transform().SetPositionAndRotation(state.correctedPosition(), state.rawOrientation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFarClipPlane(state.farClipPlane);
}

}  // namespace engine
