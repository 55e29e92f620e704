/*
 * Applies one of two fixed looks to the splash particles, with rain as the look for every type but
 * snow, and one ring size to the waves; a particle system that is not set is skipped.
 */
#include "game/world/RainSplashView.hpp"

namespace {

struct SplashLook {
    float minSize, maxSize;
    int32_t maxParticles;
};

constexpr SplashLook kRain{0.05f, 0.1f, 1000};
constexpr SplashLook kSnow{0.1f, 0.2f, 100};
constexpr float kWaveRingSize = 0.4f;

}  // namespace

void RainSplashView::UpdateView() {
    const SplashLook& look = view_ == RainSplashType::Snow ? kSnow : kRain;
    if (splashParticles) {
        splashParticles->main().startSize = engine::MinMaxCurve(look.minSize, look.maxSize);
        splashParticles->main().maxParticles = look.maxParticles;
    }
    if (waveParticles) waveParticles->main().startSize = engine::MinMaxCurve(kWaveRingSize);
}
