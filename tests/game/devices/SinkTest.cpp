/*
 * Follows a sink's running water through a press, a second press, a pause and a load. The
 * countdown in water.timeInteract is the main thing watched: a press starts it, stepping time
 * lowers it, and at its end the water and its particles are off. Expected times carry a tolerance
 * because the countdown moves in whole frames.
 */
#include <gtest/gtest.h>

#include "content/audio/SoundProjectContent.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/sanitary/SanitaryInteractionObjects.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::Building::SinkBaseBuilding;

// A sink on the host, with the sound project and an AudioManager, so that the sink's sound event
// exists and can be asked about.
class SinkTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // Registered before the AudioManager is created, so the manager finds the sound events in
        // place.
        content::RegisterSoundProject(host_->app());
        engine::SceneObject::Create("Audio").AddComponent<AudioManager>();
        sink_ = static_cast<SinkBaseBuilding&>(
            host_->Built(BuildItemId::Sink, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    // One use of the sink by the host's player with nothing in the hand.
    void Press() {
        host_->app();
        UseHolding(*host_, *sink_->GetComponentInChildren<SinkInteractionObject>(true), ItemType::None,
                   false);
    }
    bool SoundPaused() {
        host_->app();
        return AudioManager::Instance()
            ->GetEvent(sink_->gameObject(), z_SoundConst::Event::Environment_Decor_env_decor_sink)
            .paused();
    }

    engine::Ref<SinkBaseBuilding> sink_;
};

TEST_F(SinkTest, APressWhileTheWaterRunsDoesNothingAndTheSinkWorksAgainAfterFifteenSeconds) {
    Press();
    StepSeconds(5.0f);
    const float left = sink_->water.timeInteract;
    // Fifteen seconds less the five that have passed.
    EXPECT_NEAR(left, 10.0f, 0.2f);
    Press();
    EXPECT_FLOAT_EQ(sink_->water.timeInteract, left) << "the running water is not restarted";
    // More than the ten seconds left, so the countdown must have ended by now.
    StepSeconds(10.5f);
    EXPECT_FALSE(sink_->water.Running());
    EXPECT_FALSE(sink_->water.waterParticle->activeSelf());
    Press();
    StepSeconds(0.1f);
    // The tolerance covers the tenth of a second stepped since the press.
    EXPECT_NEAR(sink_->water.timeInteract, RunningWater::TIME_DELAY_INTERACT, 0.15f) << "it runs again";
}

TEST_F(SinkTest, APauseFreezesTheTimeLeftAndTheSound) {
    Press();
    StepSeconds(3.0f);
    host_->app();
    GameManager& game = *GameManager::Instance();
    // A pause is made of two parts here, the game state and the event raised for its listeners.
    // The test does both, on pausing and again on resuming.
    game.SetGameState(GameState::Pause);
    GameManager::GamePauseChanged().Raise(true);
    // Read after the pause began, so any later change would be time that ran on during it.
    const float left = sink_->water.timeInteract;
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(sink_->water.timeInteract, left);
    EXPECT_TRUE(SoundPaused());
    host_->app();
    game.SetGameState(GameState::InGame);
    GameManager::GamePauseChanged().Raise(false);
    StepSeconds(1.0f);
    EXPECT_NEAR(sink_->water.timeInteract, left - 1.0f, 0.2f);
    EXPECT_FALSE(SoundPaused());
}

TEST_F(SinkTest, ALoadedSinkHasItsWaterOff) {
    // Leaves the first sink running, so the loaded one has to be off on its own account.
    Press();
    host_->app();
    SBISink record;
    record.id = 77;
    auto& loaded = static_cast<SinkBaseBuilding&>(host_->Built(BuildItemId::Sink, engine::Vector3{4.0f}));
    // The record has nothing but its id set, and loading it must leave the water and its particles
    // off.
    loaded.Load(record);
    EXPECT_FALSE(loaded.water.Running());
    EXPECT_FALSE(loaded.water.waterParticle->activeSelf());
}

}  // namespace
}  // namespace devices_test
