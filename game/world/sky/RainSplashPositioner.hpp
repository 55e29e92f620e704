#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"

// Keeps the rain splashes ahead of the local player's camera, at their own height.
class RainSplashPositioner : public engine::Behaviour {
public:
    float offset = 5.0f;

protected:
    void Update() override;

private:
    engine::Ref<engine::Camera> camera_;
};
