/*
 * Checks z_SfxManager through a backend that records voices instead of playing them. The fixture
 * loads a project with a 200 ms one-shot and a loop; tests start and stop sounds through the
 * manager, and app().Step() then advances a 0.1 s frame so that the backend's records are current.
 * Assertions compare the voices started so far, the voices in the latest mix and the manager's own
 * playing map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/sound/z_SfxManager.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;

namespace {

constexpr const char* kSplash = "event:/Environment/env_splash";  // one-shot, 200 ms
constexpr const char* kEngine = "event:/Environment/env_engine";  // loop

class SfxManagerTest : public testing_support::AppTest {
protected:
    // The backend member is declared further down but is already built here, since default member
    // initializers run before the constructor body. EXPECT is used because the ASSERT macros
    // return from the function, which a constructor does not permit.
    SfxManagerTest() {
        app().SetFrameDeltaTime(0.1f);
        engine::SoundProject project;
        project.events = {{.path = kSplash, .lengthMs = 200},
                          {.path = kEngine, .lengthMs = 1000, .loop = true}};
        EXPECT_TRUE(engine::SoundSystem::Get().LoadProject(project));
        engine::SoundSystem::Get().SetBackend(backend);
    }
    z_SfxManager& sfx() { return *z_SfxManager::Instance(); }
    // Cumulative: a voice that was stopped later still counts. The comparison adds 0 or 1 per
    // voice.
    size_t Started(const std::string& path) const {
        size_t count = 0;
        for (const engine::SoundVoice& voice : backend->started) count += voice.name == path;
        return count;
    }
    // Counts what the latest mix holds, so a stopped or finished sound drops out after the next
    // Step.
    size_t Audible(const std::string& path) const {
        size_t count = 0;
        for (const engine::SoundVoice& voice : backend->lastMix.voices) count += voice.name == path;
        return count;
    }

    // Shared ownership lets the fixture go on reading the records after handing the backend to the
    // sound system.
    std::shared_ptr<engine::RecordingSoundBackend> backend =
        std::make_shared<engine::RecordingSoundBackend>();
};

TEST_F(SfxManagerTest, AnObjectAndPathStartOneInstanceUntilStoppedHere) {
    engine::Transform& boat = SceneObject::Create("Boat").transform();
    engine::Transform& buoy = SceneObject::Create("Buoy").transform();
    sfx().PlayOnceAttached(kEngine, &boat);
    // Same object and path as the call before, so no voice is added: boat and buoy together give
    // 2, not 3.
    sfx().PlayOnceAttached(kEngine, &boat);
    sfx().PlayOnceAttached(kEngine, &buoy);
    app().Step();
    EXPECT_EQ(Started(kEngine), 2u);
    EXPECT_TRUE(sfx().IsPlaying(kEngine, &boat));

    sfx().StopAttached(kEngine, &boat, engine::StopMode::Immediate);
    EXPECT_FALSE(sfx().IsPlaying(kEngine, &boat));
    EXPECT_TRUE(sfx().IsPlaying(kEngine, &buoy));
    // The stop above freed the boat's pair, so this call starts a new voice and raises the total
    // from 2 to 3.
    sfx().PlayOnceAttached(kEngine, &boat);
    app().Step();
    EXPECT_EQ(Started(kEngine), 3u);
}

TEST_F(SfxManagerTest, StoppingAnObjectForgetsEveryPathButKeepsItsEntry) {
    engine::Transform& boat = SceneObject::Create("Boat").transform();
    sfx().PlayOnceAttached(kEngine, &boat);
    sfx().PlayOnceAttached(kSplash, &boat, true, 0.5f);
    sfx().StopAttached(&boat, engine::StopMode::Immediate);
    app().Step();
    EXPECT_FALSE(sfx().IsPlaying(kEngine, &boat));
    EXPECT_FALSE(sfx().IsPlaying(kSplash, &boat));
    EXPECT_EQ(Audible(kEngine), 0u);
    // The object's entry outlives its sounds and holds an empty collection, so finding an ID in
    // the map does not mean that something is playing.
    ASSERT_EQ(sfx().playing.count(boat.GetInstanceID()), 1u);
    EXPECT_TRUE(sfx().playing.at(boat.GetInstanceID()).empty());
    // A null transform is accepted by both calls: the stop does nothing visible and the query
    // answers false.
    sfx().StopAttached(nullptr);
    EXPECT_FALSE(sfx().IsPlaying(kEngine, nullptr));
}

TEST_F(SfxManagerTest, AOneShotIsNeverHeldAndEndsByItself) {
    sfx().PlayOneShot(kSplash, engine::Vector3(1.0f, 2.0f, 3.0f), true, 0.5f);
    app().Step();
    EXPECT_EQ(Started(kSplash), 1u);
    // One-shots leave no trace in the map, so nothing has to be removed when they end.
    EXPECT_TRUE(sfx().playing.empty());
    ASSERT_EQ(Audible(kSplash), 1u);
    EXPECT_EQ(backend->lastMix.voices[0].position, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(backend->lastMix.voices[0].volume, 0.5f);
    // Six frames of 0.1 s have now passed, 0.6 s in all, well beyond the 200 ms length.
    app().Step(5);
    EXPECT_EQ(Audible(kSplash), 0u);
}

TEST_F(SfxManagerTest, AnAttachedSoundKeepsTheEventsVolumeUnlessOverridden) {
    engine::Transform& boat = SceneObject::Create("Boat").transform();
    engine::Transform& buoy = SceneObject::Create("Buoy").transform();
    // The bool decides whether the volume argument counts: with false the 0.25 is ignored and the
    // voice stays at 1.0, with true it becomes 0.25. The boat's voice starts first and is
    // therefore voices[0].
    sfx().PlayOnceAttached(kEngine, &boat, false, 0.25f);
    sfx().PlayOnceAttached(kEngine, &buoy, true, 0.25f);
    app().Step();
    ASSERT_EQ(Audible(kEngine), 2u);
    EXPECT_FLOAT_EQ(backend->lastMix.voices[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(backend->lastMix.voices[1].volume, 0.25f);
}

}  // namespace
