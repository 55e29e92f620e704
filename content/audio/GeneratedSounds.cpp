/*
 * Synthesizes a sample once per name and sample rate, so one name asked for at two rates is made
 * twice.
 */
#include "content/audio/GeneratedSounds.hpp"

#include <utility>

#include "content/audio/SoundRecipes.hpp"

namespace content {

std::shared_ptr<const engine::SoundSample> GeneratedSounds::Find(std::string_view name, int32_t sampleRate) {
    std::pair<std::string, int32_t> key{std::string(name), sampleRate};
    const auto found = made_.find(key);
    if (found != made_.end()) return found->second;
    const SoundRecipe* recipe = FindRecipe(name);
    // A miss is not stored, so an unknown name searches the recipes again each time.
    if (!recipe) return nullptr;
    auto sample = std::make_shared<const engine::SoundSample>(Synthesize(*recipe, name, sampleRate));
    made_.emplace(std::move(key), sample);
    return sample;
}

}  // namespace content
