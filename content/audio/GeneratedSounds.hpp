#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/SoundSample.hpp"

namespace content {

// The game's sounds, made from the recipe table the first time each name is asked for and kept
// for the bank's life. Names no recipe matches have no sound.
class GeneratedSounds final : public engine::SoundBank {
public:
    std::shared_ptr<const engine::SoundSample> Find(std::string_view name, int32_t sampleRate) override;

private:
    std::map<std::pair<std::string, int32_t>, std::shared_ptr<const engine::SoundSample>, std::less<>> made_;
};

}  // namespace content
