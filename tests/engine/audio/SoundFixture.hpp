#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/SoundSystem.hpp"
#include "tests/support/TestApp.hpp"

namespace sound_testing {

inline constexpr int32_t kMixerRate = 48000;                        // sample rate of the mixers under test
inline constexpr const char* kClick = "event:/UI/ui_click";         // one-shot, 200 ms
inline constexpr const char* kWater = "event:/Ambience/emb_water";  // loop on MAIN FX, 500 ms fade
inline constexpr const char* kHeartbeat = "event:/Character/Player/pl_heartbeat";  // loop with pl_Health

// An app with a small sound project, a recording back end and frames of 0.1 s.
class SoundTest : public testing_support::AppTest {
protected:
    SoundTest();

    engine::SoundSystem& sound() { return engine::SoundSystem::Get(); }
    // Runs frames until `seconds` of frame time have passed.
    void Run(float seconds);
    const engine::SoundMix& mix() const { return backend->lastMix; }

    std::shared_ptr<engine::RecordingSoundBackend> backend =
        std::make_shared<engine::RecordingSoundBackend>();
};

}  // namespace sound_testing
