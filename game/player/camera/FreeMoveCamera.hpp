#pragma once

#include "engine/core/Component.hpp"

// The free-flying debug camera: moves by the key axes, space and right control, turns with the
// mouse, and the scroll wheel sets its speed. Steps are per frame, not scaled by frame time.
class FreeMoveCamera : public engine::Behaviour {
public:
    float movementSpeed = 1.0f;

protected:
    void Update() override;
};
