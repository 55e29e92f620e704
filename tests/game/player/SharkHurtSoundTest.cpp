/*
 * Checks when damage to the local player starts the hurt sound. The fixture puts a recording back
 * end under the sound system, adds the audio manager and runs one frame; each case then deals
 * damage and counts the recorded voices by event name. Health must fall in every case, so a silent
 * bite still counts as a bite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundBackend.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using DamageType = AbstractDamagable::DamageType;

// Voices are matched by this full event name; a different name in the sound project would leave
// the count at zero.
constexpr const char* kHurt = "event:/Character/Player/pl_take_damage";

// The local player with the sound service on a recording back end.
class SharkHurtSoundTest : public PlayerTestWorld {
protected:
    SharkHurtSoundTest() {
        engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>().GameConfig = SurvivalGameConfig();
        content::RegisterSoundProject(app());
        // The recorder is in place before AudioManager exists, so it is the back end from that
        // component's first frame.
        engine::SoundSystem::Get().SetBackend(backend_);
        engine::SceneObject::Create("Sound").AddComponent<AudioManager>();
        player_.SexPlayerType = SexPlayerType::Male;  // the male hurt sound is the one counted
        app().Step(1);
    }
    int HurtSounds() const {
        return static_cast<int>(std::count_if(backend_->started.begin(), backend_->started.end(),
                                              [](const engine::SoundVoice& v) { return v.name == kHurt; }));
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend_ =
        std::make_shared<engine::RecordingSoundBackend>();
};

TEST_F(SharkHurtSoundTest, ABittenSurvivorHearsItOnlyOffTheRaftOtherCausesAlways) {
    const struct {
        DamageType cause;
        bool onRaft;
        int sounds;
    } cases[]{{DamageType::Shark, false, 1},
              {DamageType::Shark, true, 0},
              {DamageType::Spear, true, 1},
              {DamageType::Spear, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.cause) << " on the raft " << c.onRaft);
        // Clearing the record and refilling the health keep one case's sound and damage out of the
        // next.
        backend_->started.clear();
        player_.Stats->currentHealth = 1.0f;
        player_.fpsController->onDovo = c.onRaft;
        // No frame is stepped after this call, so the sound has to start within it.
        player_.GetComponent<PlayerDamagable>()->TakeDamage(c.cause, nullptr, {}, {0.0f, 1.0f, 0.0f});
        EXPECT_LT(player_.Stats->currentHealth, 1.0f);
        EXPECT_EQ(HurtSounds(), c.sounds);
    }
}

}  // namespace
}  // namespace player_test
