#pragma once

#include "engine/core/Component.hpp"

// Keeps the sky dome over the local player, at its own height offset.
class SkyDome : public engine::Behaviour {
public:
    float _yOffset = -2.5f;

protected:
    void Update() override;
};
