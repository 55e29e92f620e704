#pragma once

#include <cstdint>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"

// The weather ambience around the local player: wind and rain follow the weather's raininess, and
// snow keeps the rain at its lowest.
class RainPlayerSound : public engine::Behaviour {
public:
    engine::EventInstance rainState;
    int32_t StartingWind = 1;
    int32_t wind = 0;

    // The "wt_WIND" value for a raininess.
    float WindFor(float rainess) const;
    // The "wt_RAIN" value for a raininess, or none where the rain is left as it is.
    static bool RainFor(float rainess, bool snow, float& rain);
    // Writes the weather's raininess.
    void UpdateSounds(float currentRainess);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
