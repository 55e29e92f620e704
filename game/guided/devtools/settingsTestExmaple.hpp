#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

// Sets the textures' mipmap limit: 0 full, 1 half, 2 quarter size; other values are ignored.
class settingsTestExmaple : public engine::Behaviour {
public:
    void SetQualitySettings(int32_t value);
};
