#pragma once

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

// The third-person camera's distance: while the left control key is held the scroll wheel moves a
// target distance, which the camera's body follows with damping.
class ZoomInOutTPSCamera : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> Camera;
    float minCameraDistance = 1.5f;
    float maxCameraDistance = 4.0f;
    float sensitivityDistance = 50.0f;
    float damping = 5.0f;
    float distance = 0.0f;  // the target

    // The body's current distance; 0 without one.
    float CurrentDistance() const { return body_ ? body_->cameraDistance : 0.0f; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::VirtualCameraBody> body_;
};
