#pragma once

#include <cstdint>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"

// The engine's clock, for the inspector.
class z_CurrentTimeAndFrame : public engine::Behaviour {
public:
    float time() const { return engine::App::Current().time().time(); }
    int32_t frame() const { return engine::App::Current().time().frameCount(); }
    float timeScale() const { return engine::App::Current().time().timeScale(); }
};
