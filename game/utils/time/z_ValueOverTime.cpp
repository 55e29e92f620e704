/*
 * Turns the time since Start into a scaled curve value, leaving each intermediate result in the
 * public fields.
 */
#include "game/utils/time/z_ValueOverTime.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"

void z_ValueOverTime::Start() {
    startTime = engine::CurrentTime().time();
}

float z_ValueOverTime::Evaluate() {
    time = engine::CurrentTime().time() - startTime;
    const float input = time / ratioX;
    // With `ratioX` 2, 3 seconds give 1.5: 0.5 when looped, 1 when held.
    timeNormalized = looped ? std::fmod(input, 1.0f) : std::clamp(input, 0.0f, 1.0f);
    value = curve.Evaluate(timeNormalized) * ratioY;
    return value;
}
