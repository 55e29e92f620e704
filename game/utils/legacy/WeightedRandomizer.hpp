#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"

// Draws one of a fixed set of values, each with a probability proportional to its whole weight.
template <class T>
class WeightedRandomizer {
public:
    using Pair = std::pair<T, int32_t>;

    // Any range of (value, weight) pairs, such as a map. Throws std::overflow_error when the
    // weights add up to more than a 32-bit integer holds.
    template <class Weights>
    explicit WeightedRandomizer(const Weights& weights) : sortedWeights(Sort(weights)) {
        int64_t sum = 0;
        for (const auto& [value, weight] : sortedWeights) sum += weight;
        if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
            throw std::overflow_error("The weights of a WeightedRandomizer add up beyond 32 bits");
        totalSum = static_cast<int32_t>(sum);
    }

    template <class Weights>
    static std::vector<Pair> Sort(const Weights& weights) {
        std::vector<Pair> sorted;
        for (const auto& [value, weight] : weights) sorted.emplace_back(value, weight);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Pair& a, const Pair& b) { return a.second < b.second; });
        return sorted;
    }

    // Throws std::invalid_argument when the weights add up below 0 and std::out_of_range when
    // there is no value.
    T TakeOne() const {
        if (totalSum < 0) throw std::invalid_argument("A WeightedRandomizer's weights add up below 0");
        return ValueAt(Generator().Range(0, totalSum));
    }

    // The value a draw of `r` in [0, totalSum) picks: the first pair in ascending weight order
    // whose weight exceeds what is left of r; the heaviest pair when none does.
    T ValueAt(int32_t draw) const {
        if (sortedWeights.empty())
            throw std::out_of_range("A WeightedRandomizer without values has nothing to draw");
        int64_t r = draw;  // negative weights raise it
        for (const auto& [value, weight] : sortedWeights) {
            if (r < weight) return value;
            r -= weight;
        }
        return sortedWeights.back().first;
    }

    std::vector<Pair> sortedWeights;
    int32_t totalSum = 0;

private:
    // One generator per value type and app, seeded from the clock.
    struct SharedGenerator {
        engine::Random random{
            static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    };
    static engine::Random& Generator() { return engine::AppStatic<SharedGenerator>::Get().random; }
};

// A randomizer over the value type of a map of weights.
template <class Weights>
auto WeightedRandomizerFrom(const Weights& spawnRate) {
    using Value = std::decay_t<decltype(std::begin(spawnRate)->first)>;
    return WeightedRandomizer<Value>(spawnRate);
}
