/*
 * Ties an EventEmitter's play and stop settings to moments in its object's life. Each test picks a
 * pair of moments, brings them about, and reads the outcome from the emitter, the backend or the
 * mix.
 */
#include <gtest/gtest.h>

#include "engine/audio/EventEmitter.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/engine/audio/SoundFixture.hpp"

namespace {

using engine::EmitterGameEvent;
using engine::EventEmitter;
using engine::PlaybackState;

class EventEmitterTest : public sound_testing::SoundTest {
protected:
    // The settings are assigned after the component is added but before the first Step, so they
    // are in place when it starts. The position is off the origin to show that the sound takes it
    // from the object.
    EventEmitter& MakeEmitter(EmitterGameEvent play, EmitterGameEvent stop) {
        engine::SceneObject& object = engine::SceneObject::Create("emitter");
        object.transform().SetPosition({2.0f, 0.0f, 0.0f});
        auto& emitter = object.AddComponent<EventEmitter>();
        emitter.eventPath = sound_testing::kWater;
        emitter.playEvent = play;
        emitter.stopEvent = stop;
        return emitter;
    }
};

TEST_F(EventEmitterTest, PlaysOnStartAtItsObjectAndStopsWhenDisabled) {
    EventEmitter& emitter = MakeEmitter(EmitterGameEvent::ObjectStart, EmitterGameEvent::ObjectDisable);
    app().Step();
    EXPECT_TRUE(emitter.isPlaying());
    ASSERT_EQ(backend->started.size(), 1u);
    EXPECT_EQ(backend->started[0].position, engine::Vector3(2.0f, 0.0f, 0.0f));

    emitter.gameObject().SetActive(false);
    EXPECT_EQ(emitter.instance().playbackState(), PlaybackState::Stopping) << "with fade-out";
}

TEST_F(EventEmitterTest, PointerMomentsPlayAndDestroyReleases) {
    EventEmitter& emitter = MakeEmitter(EmitterGameEvent::MouseDown, EmitterGameEvent::MouseUp);
    app().Step();
    EXPECT_FALSE(emitter.isPlaying());
    emitter.OnPointerDown();
    EXPECT_TRUE(emitter.isPlaying());
    // Kept apart from the emitter, which no longer exists after the next call.
    const engine::EventInstance instance = emitter.instance();

    engine::DestroyImmediate(emitter.gameObject());
    EXPECT_FALSE(instance.isValid());
    // Gives the fade-out six frames to finish before the voices are counted.
    app().Step(6);
    EXPECT_TRUE(mix().voices.empty()) << "the loop faded out after its release";
}

}  // namespace
