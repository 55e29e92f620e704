#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"

#define ROTATE_TRANSFORM_AXES(E) E(None, 0) E(X, 1) E(Y, 2) E(Z, 3)
DRIFTWOOD_ENUM(AxisRotateType, int32_t, ROTATE_TRANSFORM_AXES)
#undef ROTATE_TRANSFORM_AXES

// Spins its object about one of its own axes by `speedRotation` degrees per frame; the speed ramps
// up towards its maximum while rotating and down to 0 after a stop.
class RotateTransform : public engine::Behaviour {
public:
    void StartRotate() { isRotateNow = true; }
    void StopRotate() { isRotateNow = false; }
    void StopRotateImidiately() {
        isRotateNow = false;
        speedRotation = 0.0f;
    }

    AxisRotateType axisRotateType = AxisRotateType::None;
    float speedRotation = 0.0f;
    bool isRotateNow = false;
    float speedRotationMax = 0.0f;
    float speedIncrease = 0.0f;
    float speedDecrease = 0.0f;

protected:
    void Update() override;
};
