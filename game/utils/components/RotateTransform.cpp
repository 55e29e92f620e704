/*
 * Updates the speed first, then turns the object by it. The ramps are per second, but the speed
 * itself is applied once per frame.
 */
#include "game/utils/components/RotateTransform.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

void RotateTransform::Update() {
    const float dt = engine::CurrentTime().deltaTime();
    float speed = 0.0f;
    if (isRotateNow) {
        // From 2 with an increase of 10, a 0.02 s frame gives 2.2; a speed above the maximum drops
        // straight to it.
        speed = std::min(speedRotation + dt * speedIncrease, speedRotationMax);
    } else {
        speed = speedRotation - dt * speedDecrease;
        // Stops at exactly 0, so slowing down never reverses the spin.
        if (speed <= 0.0f) {
            speedRotation = 0.0f;
            return;
        }
    }
    speedRotation = speed;
    if (speed <= 0.0f) return;
    switch (axisRotateType) {
        case AxisRotateType::X:
            transform().Rotate(engine::Vector3(speed, 0.0f, 0.0f));
            break;
        case AxisRotateType::Y:
            transform().Rotate(engine::Vector3(0.0f, speed, 0.0f));
            break;
        case AxisRotateType::Z:
            transform().Rotate(engine::Vector3(0.0f, 0.0f, speed));
            break;
        case AxisRotateType::None:
            break;
    }
}
