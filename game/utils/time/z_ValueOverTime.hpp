#pragma once

#include "engine/anim/AnimationCurve.hpp"

// A curve over 0..1 sampled by the seconds since Start, `ratioX` seconds mapping to 1.
class z_ValueOverTime {
public:
    void Start();
    // Holds the end value past `ratioX` seconds, or starts over when `looped`.
    float Evaluate();

    engine::AnimationCurve curve;
    float ratioX = 1.0f;
    float ratioY = 1.0f;
    bool looped = false;
    float startTime = 0.0f;
    float time = 0.0f;
    float timeNormalized = 0.0f;
    float value = 0.0f;
};
