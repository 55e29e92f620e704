#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/player/camera/LookSettings.hpp"

// Photo mode's free look: one transform turned about the vertical axis and pitched, with the
// first-person look's settings. The photo-mode controller gives it its transform and look input.
class FreeLookCamera : public engine::Behaviour, public LookSettings {
public:
    engine::Quaternion horizontalRotation = engine::kIdentityRotation;
    engine::Quaternion verticalRotation = engine::kIdentityRotation;
    engine::Ref<engine::Transform> rotateTransform;

    void Init(engine::Transform* transform) { rotateTransform = transform; }
    // The rotations become the transform's current local yaw and pitch.
    void SaveLocalRotationValues();
    void SetSensitivity(float sensitivity) { XSensitivity = YSensitivity = sensitivity; }
    void SetSmooth(bool enabled) { smooth = enabled; }
    void SetVerticalInvert(bool invert) { verticalInvert = invert; }
    virtual void LookRotation(float lookX, float lookY, float deltaTime);
};
