#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"

#define RAIN_SPLASH_TYPES(X) X(Rain, 0) X(Snow, 1)
DRIFTWOOD_ENUM(RainSplashType, int32_t, RAIN_SPLASH_TYPES)
#undef RAIN_SPLASH_TYPES

// The pause camera's rain or snow splash; its particles come with the weather.
class RainSplashView : public engine::Behaviour {
public:
    RainSplashType view() const { return view_; }
    void SetView(RainSplashType view) { view_ = view; }

private:
    RainSplashType view_ = RainSplashType::Rain;
};
