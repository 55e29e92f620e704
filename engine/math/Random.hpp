#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// Seedable generator (xoshiro128**) written out here, so that every platform and standard library
// draws the same numbers from the same seed. A plain value: copying it copies the sequence.
class Random {
public:
    Random() : Random(0) {}
    explicit Random(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed);

    uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both included.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion RotationUniform();

private:
    template <typename VectorType>
    VectorType InsideUnitBall();

    std::array<uint32_t, 4> state_{};
};

}  // namespace engine
