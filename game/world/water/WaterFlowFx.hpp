#pragma once

#include "engine/core/Component.hpp"

// Scrolls its renderer's main texture upwards for flowing water.
class WaterFlowFx : public engine::Behaviour {
public:
    float _speed = 1.0f;

protected:
    void Update() override;
};
