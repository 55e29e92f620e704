#pragma once

#include "engine/core/Component.hpp"

// Sets the renderer's shadow distance when created.
class ShadowDistance : public engine::Behaviour {
public:
    float shadowDistance = 2000.0f;

protected:
    void Awake() override;
};
