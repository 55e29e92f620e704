#pragma once

#include "engine/core/Component.hpp"

// Removes its object once `timeLive` seconds have passed.
class DestroyAfterStart : public engine::Behaviour {
public:
    float timeLive = 1.0f;

protected:
    void Update() override;
};
