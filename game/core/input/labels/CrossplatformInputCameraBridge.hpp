#pragma once

#include <string_view>

#include "engine/core/Component.hpp"

// Makes the virtual cameras read their look axes from the virtual-input registry.
class CrossplatformInputCameraBridge : public engine::Behaviour {
public:
    void Initialize();
    // The registry's value of the axis; 0 for one no control has set.
    static float GetAxis(std::string_view axisname);

protected:
    void Awake() override { Initialize(); }
};
