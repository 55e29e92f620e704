#pragma once

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// What a virtual camera's pipeline computes each frame: the raw pose from its stages and the
// corrections extensions add on top.
struct CameraState {
    Vector3 rawPosition{0.0f};
    Quaternion rawOrientation{kIdentityRotation};
    Vector3 positionCorrection{0.0f};
    float farClipPlane = 1000.0f;

    Vector3 correctedPosition() const { return rawPosition + positionCorrection; }
};

enum class CameraStage { Body, Aim, Finalize };

}  // namespace engine
