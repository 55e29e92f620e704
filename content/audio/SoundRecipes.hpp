#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/SoundSample.hpp"

namespace content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// How a parameter of the event acts on its sound: empty `parameter` for none.
struct RecipeEffect {
    std::string_view parameter{};
    engine::SoundControl control = engine::SoundControl::Volume;
    float minimum = 0.0f, maximum = 1.0f;
    float atMinimum = 1.0f, atMaximum = 1.0f;
};

// One generated sound. A row matches every event path or clip name containing `key`; the first
// matching row of the table wins.
struct SoundRecipe {
    std::string_view key;
    Wave wave = Wave::Sine;
    float pitchHz = 440.0f;
    float sweep = 1.0f;        // pitch factor reached at the end
    float pitchSpread = 0.0f;  // each play is tuned by up to this fraction either way
    float seconds = 0.5f;
    bool loop = false;
    float attack = 0.005f;    // seconds (one-shots)
    float release = 0.2f;     // seconds to silence at the end (one-shots)
    float lowpassHz = 0.0f;   // 0: none
    float highpassHz = 0.0f;  // 0: none
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0 to 1
    float cracklesPerSecond = 0.0f;
    float notesPerSecond = 0.0f;  // above 0: a melody on a pentatonic scale from pitchHz
    float gain = 0.5f;            // peak
    float minDistance = 2.0f;
    float maxDistance = 40.0f;
    std::array<RecipeEffect, 2> effects{};
};

// The table, most specific keys first.
std::span<const SoundRecipe> SoundRecipes();

// The first row whose key the name contains, or null.
const SoundRecipe* FindRecipe(std::string_view name);

// The sound of a row for one name (the name seeds its noise and melody), at a sample rate.
engine::SoundSample Synthesize(const SoundRecipe& recipe, std::string_view name, int32_t sampleRate);

}  // namespace content
