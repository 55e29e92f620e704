/*
 * Turns a recipe row and a name into a buffer of float frames plus the playback settings stored
 * beside it. The name is hashed into the seed of one random generator, which the melody, the noise
 * wave and the crackles all draw from in turn, so adding, dropping or reordering a draw changes
 * what follows it. A frame passes through oscillator, crackle, low-pass, high-pass, tremolo and
 * envelopes in that order. The finished buffer is then scaled to the recipe's gain, and a loop has
 * its ends blended last.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/audio/SoundRecipes.hpp"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kLoopSeamSeconds = 0.05f;
constexpr float kCrackleSeconds = 0.004f;
// A major pentatonic scale, in semitones above the root.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};

// FNV-1a over the bytes, relying on unsigned wrap-around. The cast to uint8_t keeps a negative
// char from being sign-extended, so the seed doesn't depend on whether char is signed.
uint32_t SeedOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

// Uniform in [0, 1) from the generator's exact output, the same on every standard library.
float Uniform(std::mt19937& random) {
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so the largest result is 1
    // - 2^-24 and rounding can't reach 1.
    return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
}

// Only the fraction of the phase counts, so the caller may let it grow without wrapping it. Noise
// ignores the phase and takes one draw per call; the other waves take none.
float WaveAt(Wave wave, double phase, std::mt19937& random) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * cycle));
        case Wave::Triangle:
            // Starts at the peak: cycle 0 gives 1, 0.25 gives 0, 0.5 gives -1.
            return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Wave::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Wave::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Wave::Noise:
            return 2.0f * Uniform(random) - 1.0f;
    }
    return 0.0f;
}

// Attack, hold and release of a one-shot (or of one note) at `t` seconds of `length`.
float Envelope(float t, float length, float attack, float release) {
    // A zero attack or release skips its ramp, which also avoids dividing by zero. With length 0.5
    // and release 0.2, t = 0.4 gives a fall of 0.5. Ramps that overlap are multiplied.
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    const float fall = release > 0.0f ? std::clamp((length - t) / release, 0.0f, 1.0f) : 1.0f;
    return rise * fall;
}

// A one-pole smoothing filter that carries its last output from call to call, so it needs one
// instance per signal and frames in order. A cutoff of 0 gives a factor of 1, which lets the input
// through.
class OnePole {
public:
    OnePole(float cutoffHz, int32_t rate)
        : a_(cutoffHz > 0.0f
                 ? 1.0f - std::exp(static_cast<float>(-kTwoPi) * cutoffHz / static_cast<float>(rate))
                 : 1.0f) {}
    float Low(float x) { return y_ += a_ * (x - y_); }

private:
    float a_;
    float y_ = 0.0f;
};

// The frequency factor of each note over the root, a fresh note every 1 / notesPerSecond seconds.
std::vector<float> Melody(const SoundRecipe& recipe, std::mt19937& random, float seconds) {
    // Rounded up so a started note has an entry: 2.05 seconds at 4 notes per second gives 9.
    const int notes = std::max(1, static_cast<int>(std::ceil(seconds * recipe.notesPerSecond)));
    std::vector<float> factors;
    int degree = 0;
    for (int i = 0; i < notes; ++i) {
        // A random walk of -2 to +2 scale steps, held at the ends of the scale, so neighbouring
        // notes stay close. Scale entry 7 becomes 2^(7/12), about 1.5 times the root.
        degree = std::clamp(degree + static_cast<int>(Uniform(random) * 5.0f) - 2, 0,
                            static_cast<int>(std::size(kScale)) - 1);
        factors.push_back(std::exp2(static_cast<float>(kScale[degree]) / 12.0f));
    }
    return factors;
}

void Normalize(std::vector<float>& frames, float peak) {
    float loudest = 0.0f;
    for (const float f : frames) loudest = std::max(loudest, std::abs(f));
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& f : frames) f *= scale;
}

// The extra tail fades into the start, so the loop has no seam.
void CloseLoop(std::vector<float>& frames, size_t length) {
    const size_t seam = frames.size() - length;
    for (size_t i = 0; i < seam; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(seam);
        // At i = 0 the result is frames[length], the frame that naturally follows the last one
        // kept, so the wrap is continuous. The weight then moves linearly to the original start.
        frames[i] = frames[i] * t + frames[length + i] * (1.0f - t);
    }
    frames.resize(length);
}

}  // namespace

engine::SoundSample Synthesize(const SoundRecipe& recipe, std::string_view name, int32_t sampleRate) {
    std::mt19937 random(SeedOf(name));
    const float rate = static_cast<float>(sampleRate);
    const size_t length = std::max<size_t>(2, static_cast<size_t>(recipe.seconds * rate));
    // Only loops render extra frames for the blend: 2400 at a rate of 48000.
    const size_t seam = recipe.loop ? static_cast<size_t>(kLoopSeamSeconds * rate) : 0;
    const float total = static_cast<float>(length + seam) / rate;
    const std::vector<float> melody =
        recipe.notesPerSecond > 0.0f ? Melody(recipe, random, total) : std::vector<float>{};
    // Without a melody the whole sound counts as one note, which keeps the division by noteLength
    // below valid.
    const float noteLength = recipe.notesPerSecond > 0.0f ? 1.0f / recipe.notesPerSecond : total;

    OnePole lowpass(recipe.lowpassHz, sampleRate), highpass(recipe.highpassHz, sampleRate);
    const float crackleChance = recipe.cracklesPerSecond / rate;
    float crackle = 0.0f;
    // Per-frame factor that lets a crackle fall to 1/e of its level in kCrackleSeconds, 192 frames
    // at 48000.
    const float crackleDecay = std::exp(-1.0f / (kCrackleSeconds * rate));
    double phase = 0.0;
    std::vector<float> frames(length + seam);
    for (size_t i = 0; i < frames.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The subtraction is skipped for an empty melody, where size() - 1 would wrap around. The
        // minimum keeps rounding at the end from reading past the last note.
        const size_t note =
            std::min(melody.size() - (melody.empty() ? 0 : 1), static_cast<size_t>(t / noteLength));
        const float noteFactor = melody.empty() ? 1.0f : melody[note];
        // Moves linearly from 1 to the sweep factor: a sweep of 0.5 gives 0.75 halfway. It stays
        // at the final factor through a loop's extra tail.
        const float sweep = 1.0f + (recipe.sweep - 1.0f) * std::min(1.0f, t / recipe.seconds);
        // The phase is summed frame by frame instead of computed from t, so a change of note or
        // sweep alters the frequency without a jump in the wave.
        phase += static_cast<double>(recipe.pitchHz * noteFactor * sweep) / rate;
        float value = WaveAt(recipe.wave, phase, random);
        // A crackle restarts the level at 0.5 to 1.5, and the next line turns that level into
        // noise. That second draw is taken on every frame, even at level 0.
        if (crackleChance > 0.0f && Uniform(random) < crackleChance) crackle = 0.5f + Uniform(random);
        value += crackle * (2.0f * Uniform(random) - 1.0f);
        crackle *= crackleDecay;
        if (recipe.lowpassHz > 0.0f) value = lowpass.Low(value);
        // High-pass by subtraction: what the low-pass keeps is removed from the signal.
        if (recipe.highpassHz > 0.0f) value -= highpass.Low(value);
        // Swings between 1 and 1 - tremoloDepth, starting at 1; a depth of 0.4 dips to 0.6.
        if (recipe.tremoloDepth > 0.0f)
            value *= 1.0f - recipe.tremoloDepth * 0.5f *
                                (1.0f - static_cast<float>(std::cos(kTwoPi * recipe.tremoloHz * t)));
        if (!melody.empty())
            value *=
                Envelope(t - static_cast<float>(note) * noteLength, noteLength, 0.01f, 0.6f * noteLength);
        if (!recipe.loop) value *= Envelope(t, recipe.seconds, recipe.attack, recipe.release);
        frames[i] = value;
    }
    // Scaling comes before the loop blend, whose weights add up to 1, so the blend can't push a
    // frame above the peak.
    Normalize(frames, recipe.gain);
    if (recipe.loop) CloseLoop(frames, length);

    engine::SoundSample sample;
    sample.frames = std::move(frames);
    sample.sampleRate = sampleRate;
    sample.loop = recipe.loop;
    sample.minDistance = recipe.minDistance;
    sample.maxDistance = recipe.maxDistance;
    sample.pitchSpread = recipe.pitchSpread;
    // Unused effect slots have an empty parameter and are left out.
    for (const RecipeEffect& effect : recipe.effects)
        if (!effect.parameter.empty())
            sample.effects.push_back({std::string(effect.parameter), effect.control, effect.minimum,
                                      effect.maximum, effect.atMinimum, effect.atMaximum});
    return sample;
}

}  // namespace content
