#pragma once

#include "engine/audio/Attributes3D.hpp"

namespace engine {

struct StereoGain {
    float left = 0.0f;
    float right = 0.0f;
};

// Inverse-distance roll-off from `minDistance`, fading to nothing at `maxDistance`, and equal-power
// panning by the side of the listener the sound is on.
StereoGain Spatialize(const Vector3& source, const Attributes3D& listener, float minDistance,
                      float maxDistance);

// A sound heard alike in both ears.
StereoGain Centred();

}  // namespace engine
