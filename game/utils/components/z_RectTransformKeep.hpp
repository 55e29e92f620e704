#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

// Holds its object at a world position and world Euler angles (degrees), every frame.
class z_RectTransformKeep : public engine::Behaviour {
public:
    void Keep();
    // The editor's field change: anchors, pivot and anchored position to zero, then Keep.
    void OnValidate();

    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};

protected:
    void Update() override { Keep(); }
};
