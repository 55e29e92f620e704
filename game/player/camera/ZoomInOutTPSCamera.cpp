/*
 * Moves a clamped target distance by the wheel and eases the camera body towards it.
 */
#include "game/player/camera/ZoomInOutTPSCamera.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"

void ZoomInOutTPSCamera::Awake() {
    if (Camera) body_ = Camera->GetComponent<engine::VirtualCameraBody>();
    // Starting from the body's own distance avoids a jump at the first scroll.
    distance = CurrentDistance();
}

void ZoomInOutTPSCamera::Update() {
    if (!Camera || !body_ || !Camera->IsLive() || !engine::Input::GetKey(engine::KeyCode::LeftControl))
        return;
    distance = std::clamp(distance - engine::Input::GetAxis("Mouse ScrollWheel") * sensitivityDistance,
                          minCameraDistance, maxCameraDistance);
    const float deltaTime = engine::App::Current().time().deltaTime();
    // At 0.02 seconds and damping 5 a tenth of the gap closes; the clamp prevents overshoot on
    // long frames.
    body_->cameraDistance += (distance - body_->cameraDistance) * engine::Clamp01(deltaTime * damping);
}
