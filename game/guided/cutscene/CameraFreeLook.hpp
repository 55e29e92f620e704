#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"

namespace engine {
class Camera;
}

namespace Torvane::UI::Cutscene {

// The cutscene camera turned by the player's look input during a quick-time event, pitch and yaw
// within their limits.
class CameraFreeLook : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;
    float XSensitivity = 2.0f;
    float YSensitivity = 2.0f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    float MinimumY = -90.0f;
    float MaximumY = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    engine::Quaternion m_CameraTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion startingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isActive = false;

    // Takes the look input or not; both sensitivities become the player's look setting (1 without
    // the settings).
    void Init(bool canHandle);
    void SetSensitivity(float value);
    // This frame's look input times the sensitivities.
    float XInputRotation() const;
    float YInputRotation() const;

protected:
    void LateUpdate() override;
};

}  // namespace Torvane::UI::Cutscene
