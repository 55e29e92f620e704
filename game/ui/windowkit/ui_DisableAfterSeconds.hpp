#pragma once

#include "engine/core/Component.hpp"

// Switches its object off `delay` seconds after each enabling.
class ui_DisableAfterSeconds : public engine::Behaviour {
public:
    float delay = 0.5f;

    void Disable();

protected:
    // Drops any pending switch-off and counts the delay from now.
    void OnEnable() override;
};
