/*
 * Drives the swimming sound through player state changes and reads the outcome from a recording
 * backend. The fixture registers the sound project and installs the backend before it creates the
 * sound service and two players, names one of them as the local instance and steps a frame. The
 * tests then set states and check the result at once, without another step. Starts are counted
 * from the voices the backend recorded, while stopping shows in the playback state of the event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "tests/support/TestApp.hpp"

namespace swimming_sound_test {
namespace {

using engine::PlaybackState;

constexpr const char* kSwimmingPath = "event:/Character/Player/pl_swimming";

// The sound service, the local player and a replica of another peer's player.
class SwimmingSoundTest : public testing_support::AppTest {
protected:
    SwimmingSoundTest() {
        content::RegisterSoundProject(app());
        engine::SoundSystem::Get().SetBackend(backend);
        audio = &engine::SceneObject::Create("sound").AddComponent<AudioManager>();
        local = &engine::SceneObject::Create("LocalPlayer").AddComponent<Player>();
        replica = &engine::SceneObject::Create("Replica").AddComponent<Player>();
        Player::SetInstance(local);
        app().Step();
    }

    int SwimmingStarts() const {
        return static_cast<int>(
            std::count_if(backend->started.begin(), backend->started.end(),
                          [](const engine::SoundVoice& voice) { return voice.name == kSwimmingPath; }));
    }
    engine::EventInstance Swimming() {
        return audio->GetEvent(z_SoundConst::Event::Character_Player_pl_swimming);
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend =
        std::make_shared<engine::RecordingSoundBackend>();
    AudioManager* audio = nullptr;
    Player* local = nullptr;
    Player* replica = nullptr;
};

TEST_F(SwimmingSoundTest, TheLocalPlayersSwimmingStartsTheSoundOnceAndLeavingItStopsIt) {
    local->SetCurrentState(PlayerState::Swimming);
    local->SetCurrentState(PlayerState::Swimming);
    EXPECT_EQ(SwimmingStarts(), 1) << "only effective changes are raised";
    EXPECT_EQ(Swimming().playbackState(), PlaybackState::Playing);
    local->SetCurrentState(PlayerState::Stay);
    // A state other than Playing is enough here; the test does not demand a particular one.
    EXPECT_NE(Swimming().playbackState(), PlaybackState::Playing);
}

TEST_F(SwimmingSoundTest, AReplicaRaisesNoStateChange) {
    int raised = 0;
    // The event is shared by all players and the lambda refers to a local counter, so the
    // subscription has to be removed before the test returns.
    const auto counting = Player::PlayerStateChanged().Subscribe([&](PlayerState) { ++raised; });
    replica->SetCurrentState(PlayerState::Swimming);
    Player::PlayerStateChanged().Unsubscribe(counting);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(SwimmingStarts(), 0);
    // The replica did take the new state, so the zeros above mean that no event was raised, not
    // that the call was ignored.
    EXPECT_EQ(replica->CurrentState(), PlayerState::Swimming);
}

TEST_F(SwimmingSoundTest, AnInactiveServiceDoesNotFollowThePlayer) {
    audio->gameObject().SetActive(false);
    local->SetCurrentState(PlayerState::Swimming);
    EXPECT_EQ(SwimmingStarts(), 0);
}

}  // namespace
}  // namespace swimming_sound_test
