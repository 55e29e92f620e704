#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

// The local player's camera controller.
class PlayerCameraControl : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rotateY;  // yaw: the body's heading
    engine::Ref<engine::Transform> rotateX;  // pitch: carries the first-person view

    void SetActive(bool active) { gameObject().SetActive(active); }
    // (pitch, yaw, 0) in local degrees.
    engine::Vector3 GetPlayerRotation() const {
        return {rotateX ? rotateX->localEulerAngles().x : 0.0f,
                rotateY ? rotateY->localEulerAngles().y : 0.0f, 0.0f};
    }
};
