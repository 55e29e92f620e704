#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/effects/ParticleSystem.hpp"

#define RAIN_SPLASH_TYPES(X) X(Rain, 0) X(Snow, 1)
DRIFTWOOD_ENUM(RainSplashType, int32_t, RAIN_SPLASH_TYPES)
#undef RAIN_SPLASH_TYPES

// The splashes of rain or snow on the water around a camera: many small drops for rain, fewer and
// bigger flakes for snow, with their wave rings.
class RainSplashView : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> splashParticles;
    engine::Ref<engine::ParticleSystem> waveParticles;

    RainSplashType view() const { return view_; }
    // Takes the type and shows it.
    void SetView(RainSplashType view) {
        view_ = view;
        UpdateView();
    }
    // Dresses the particles for the current type.
    void UpdateView();

private:
    RainSplashType view_ = RainSplashType::Rain;
};
