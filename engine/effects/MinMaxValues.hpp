#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, TwoColors = 2 };

// A particle value: one constant, or a range between two that each particle draws from.
struct MinMaxCurve {
    MinMaxCurve(float constant = 0.0f) : constant(constant), constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    // `t` in [0, 1] picks a point of the range.
    float Evaluate(float t) const {
        return mode == ParticleSystemCurveMode::Constant ? constant : Lerp(constantMin, constantMax, t);
    }

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
};

// A particle colour: one colour, or a range between two that each particle draws from. A single
// colour is also both ends of its range.
struct MinMaxGradient {
    MinMaxGradient(const Color& color = color::white) : color(color), colorMin(color), colorMax(color) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    Color Evaluate(float t) const {
        return mode == ParticleSystemGradientMode::Color ? color : Lerp(colorMin, colorMax, t);
    }

    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = color::white;
    Color colorMin = color::white;
    Color colorMax = color::white;
};

}  // namespace engine
