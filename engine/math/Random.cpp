/*
 * Draws repeatable pseudo-random numbers, points and rotations from a 128-bit state. Seed fills
 * the state, NextUInt advances it, and the other draws are built on NextUInt, mostly through
 * Value. Each draw shifts what later calls return, so a sequence repeats when both the seed and
 * the order of calls are the same.
 */
#include "engine/math/Random.hpp"

#include <bit>
#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

// SplitMix64 spreads one seed over the whole state.
uint64_t SplitMix64(uint64_t& x) {
    // x is advanced in place, so a second call on the same variable yields a different word.
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint32_t seed) {
    uint64_t mixer = seed;
    const uint64_t low = SplitMix64(mixer);
    const uint64_t high = SplitMix64(mixer);
    state_ = {static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32), static_cast<uint32_t>(high),
              static_cast<uint32_t>(high >> 32)};
    if (state_ == std::array<uint32_t, 4>{}) state_[0] = 1;  // the one state xoshiro cannot leave
}

uint32_t Random::NextUInt() {
    const uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
    // Saved now because state_[1] changes before this word is used.
    const uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(product) < span) {
        // Redrawing low halves under 2^32 mod span leaves every result equally many draws. For
        // Range(0, 6) the threshold is 4, so low halves 0 to 3 are redrawn. It is always below
        // span, so the test above skips the division safely.
        const uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
        while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    const float t = Value();
    return min * (1.0f - t) + max * t;  // exact at both ends
}

float Random::Value() {
    constexpr float kMax24 = 16777215.0f;
    // The top 24 bits convert to float exactly, and the largest, 16777215, gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / kMax24;
}

template <typename VectorType>
VectorType Random::InsideUnitBall() {
    // Points of the enclosing square or cube are redrawn until one lands inside, so the number of
    // draws varies.
    while (true) {
        VectorType candidate;
        for (glm::length_t i = 0; i < VectorType::length(); ++i) candidate[i] = Range(-1.0f, 1.0f);
        if (glm::dot(candidate, candidate) <= 1.0f) return candidate;
    }
}

Vector2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const Vector3 candidate = InsideUnitSphere();
        const float length = glm::length(candidate);
        // Dividing by a length near zero would magnify rounding error.
        if (length > 1e-4f) return candidate / length;
    }
}

Quaternion Random::RotationUniform() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = Value();
    // Separate statements fix the order of the three draws.
    const float angle1 = 2.0f * kPi * Value();
    const float angle2 = 2.0f * kPi * Value();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(
        Quaternion{b * std::cos(angle2), a * std::sin(angle1), a * std::cos(angle1), b * std::sin(angle2)});
}

}  // namespace engine
