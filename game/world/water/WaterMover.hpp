#pragma once

#include "engine/core/Component.hpp"

// Keeps the ocean surface under the local player, on whole-unit steps, at its own height.
class WaterMover : public engine::Behaviour {
protected:
    void Update() override;
};
