#pragma once

#include <cstdint>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

#define CAMERA_VIEW_TYPES(X) \
    X(None, 0)               \
    X(FPS, 1)                \
    X(TPS, 2)                \
    X(Dialog, 3)             \
    X(FreeLook, 4)
DRIFTWOOD_ENUM(CameraViewType, int32_t, CAMERA_VIEW_TYPES)
#undef CAMERA_VIEW_TYPES

// The local player's camera controller.
class PlayerCameraControl : public engine::Behaviour {
public:
    // Raised with the new view when the local camera view changes.
    static engine::Event<CameraViewType>& PlayerCameraChanged() {
        return engine::AppStatic<Events>::Get().playerCameraChanged;
    }

    engine::Ref<engine::Transform> rotateY;  // yaw: the body's heading
    engine::Ref<engine::Transform> rotateX;  // pitch: carries the first-person view

    void SetActive(bool active) { gameObject().SetActive(active); }
    // (pitch, yaw, 0) in local degrees.
    engine::Vector3 GetPlayerRotation() const {
        return {rotateX ? rotateX->localEulerAngles().x : 0.0f,
                rotateY ? rotateY->localEulerAngles().y : 0.0f, 0.0f};
    }

private:
    struct Events {
        engine::Event<CameraViewType> playerCameraChanged;
    };
};
