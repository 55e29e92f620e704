/*
 * Checks that gramophones and boomboxes keep three things in step: their own playing flag, the
 * saved record and the music event in the sound system. The fixture sets up a recording sound
 * backend, the audio manager and a running game, and the tests then toggle pieces and step the
 * app. What is heard is judged by the event's playback state, separately from the piece's flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/music/MusicPlayers.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::GameState;
using Torvane::Building::BoomboxBaseBuilding;
using Torvane::Building::GramaphoneBaseBuilding;

constexpr const char* kGramophoneMusic = "event:/Environment/env_mus_recorder_40s";

// Music players on a floor, with the sound service and the game in play.
class MusicPlayersTest : public PiecesOnFloorWorld {
protected:
    // The members declared below are initialised before this body runs, so the backend and the
    // game can be used here. The sound project and the backend are in place before the
    // AudioManager is added, and the closing step gives the new components a frame before a test
    // starts.
    MusicPlayersTest() {
        content::RegisterSoundProject(app());
        engine::SoundSystem::Get().SetBackend(backend_);
        engine::SceneObject& object = engine::SceneObject::Create("Sound");
        object.AddComponent<SettingsGameManager>();
        object.AddComponent<AudioManager>();
        game_.ChangeState(GameState::InGame);
        app().Step();
    }
    // The event is looked up by the piece's object and the path together, so two players with the
    // same tune are told apart.
    static engine::EventInstance Music(BasePoolingBuilding& piece, const std::string& path) {
        return AudioManager::Instance()->GetEvent(piece.gameObject(), path);
    }
    static bool Plays(BasePoolingBuilding& piece, const std::string& path) {
        return Music(piece, path).playbackState() == engine::PlaybackState::Playing;
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend_ =
        std::make_shared<engine::RecordingSoundBackend>();
    Torvane::GameManager& game_ =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
};

TEST_F(MusicPlayersTest, AWorldSavedWithTheGramophonePlayingPlaysItAfterLoading) {
    auto& gramophone = static_cast<GramaphoneBaseBuilding&>(OnFloor(BuildItemId::Gramophone));
    EXPECT_FALSE(world().gramaphones.back().isPlaying) << "a new gramophone is silent";
    gramophone.TogglePlaying();
    EXPECT_TRUE(world().gramaphones.back().isPlaying) << "the record follows at once";
    // Copied now because the piece is looked up again by id after the reload.
    const int32_t id = gramophone.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<GramaphoneBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isPlaying);
    EXPECT_TRUE(Plays(*loaded, kGramophoneMusic));
}

TEST_F(MusicPlayersTest, TheMusicPausesOutsidePlayAndANewGameRestartsItLater) {
    auto& boombox = static_cast<BoomboxBaseBuilding&>(OnFloor(BuildItemId::Boombox));
    boombox.TogglePlaying();
    ASSERT_TRUE(Plays(boombox, boombox.musicEventRef));
    game_.SetGameState(GameState::Pause);
    // The pause reaches the music during a step, so the state change alone is not enough for the
    // check below.
    app().Step();
    EXPECT_TRUE(Music(boombox, boombox.musicEventRef).paused());
    game_.SetGameState(GameState::InGame);
    app().Step();
    EXPECT_FALSE(Music(boombox, boombox.musicEventRef).paused());

    Torvane::GameManager::StartedNewGame().Raise();
    EXPECT_FALSE(Plays(boombox, boombox.musicEventRef)) << "stopped at once";
    // The restart is due 0.2 s after the event: at 0.1 s the music must still be silent, and at
    // 0.1 + 0.2 = 0.3 s it must be playing.
    app().StepSeconds(0.1f);
    EXPECT_FALSE(Plays(boombox, boombox.musicEventRef));
    app().StepSeconds(0.2f);
    EXPECT_TRUE(Plays(boombox, boombox.musicEventRef)) << "started afresh 0.2 s later";
}

TEST_F(MusicPlayersTest, AToggleWithoutARecordStillSwitchesAndARemovedPlayerIsSilentWhenReused) {
    auto& boombox = static_cast<BoomboxBaseBuilding&>(OnFloor(BuildItemId::Boombox));
    // Leaves the live boombox with no record to write its state to; the toggle must still start
    // the music.
    world().boomboxes.clear();
    boombox.TogglePlaying();
    EXPECT_TRUE(Plays(boombox, boombox.musicEventRef));
    boombox.OnRemove();
    app().Step();
    EXPECT_FALSE(boombox.isPlaying);
    EXPECT_NE(Music(boombox, boombox.musicEventRef).playbackState(), engine::PlaybackState::Playing);
}

}  // namespace
}  // namespace building_test
