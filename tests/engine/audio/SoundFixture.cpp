/*
 * Builds the small sound project and the recording back end that the audio tests share, and turns
 * seconds into whole frames.
 */
#include "tests/engine/audio/SoundFixture.hpp"

#include <cmath>

namespace sound_testing {

SoundTest::SoundTest() {
    app().SetFrameDeltaTime(0.1f);
    engine::SoundProject project;
    project.buses = {"bus:/MAIN FX"};
    project.events = {
        {.path = kClick, .lengthMs = 200, .is3D = false},
        {.path = kWater, .lengthMs = 1000, .loop = true, .fadeOutMs = 500, .bus = "bus:/MAIN FX"},
        {.path = kHeartbeat,
         .lengthMs = 800,
         .loop = true,
         .parameters =
             {{.name = "pl_Health", .maximum = 100.0f, .defaultValue = 100.0f, .seekSpeed = 50.0f}}},
    };
    EXPECT_TRUE(sound().LoadProject(project));
    sound().SetBackend(backend);
}

void SoundTest::Run(float seconds) {
    // Rounds instead of truncating, as a quotient just under a whole number would lose a frame.
    app().Step(static_cast<int>(std::lround(seconds / app().frameDeltaTime())));
}

}  // namespace sound_testing
