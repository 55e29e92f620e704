/*
 * Builds kayaks, pirate flags and ladders and checks what they keep over a save, which sound they
 * play and where a ladder may stand. The fixture sets up sound with a recording backend, so a test
 * can count the voices that were started instead of listening to them. The save tests note the id
 * of a piece, call SaveAndReload and look the piece up again by that id. The ladder test changes
 * one condition at a time and asks CanBuildHere after each change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include <glm/gtc/epsilon.hpp>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/building/pieces/LadderBaseBuilding.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/KayakInteractionObject.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::KayakBaseBuilding;
using Torvane::Building::LadderBaseBuilding;
using Torvane::Building::PirateFlagBaseBuilding;

constexpr std::string_view kFlagSound = "event:/Environment/env_pirate_flag";

class KayakFlagAndLadderTest : public PiecesOnFloorWorld {
protected:
    // The order matters: the sound project and the recording backend are in place before the audio
    // manager is added, so that what it starts can be recorded. The step then gives the new
    // components a frame before a test uses them. The backend already exists at this point,
    // because members are initialised before the constructor body runs.
    KayakFlagAndLadderTest() {
        content::RegisterSoundProject(app());
        engine::SoundSystem::Get().SetBackend(backend_);
        engine::SceneObject& object = engine::SceneObject::Create("Sound");
        object.AddComponent<SettingsGameManager>();
        object.AddComponent<AudioManager>();
        app().Step();
    }

    // Counts the voices started under exactly this event name since the list was last cleared.
    // Voices that have stopped since then still count, as it is a list of starts.
    int FlagSoundsStarted() const {
        return static_cast<int>(
            std::count_if(backend_->started.begin(), backend_->started.end(),
                          [](const engine::SoundVoice& voice) { return voice.name == kFlagSound; }));
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend_ =
        std::make_shared<engine::RecordingSoundBackend>();
};

TEST_F(KayakFlagAndLadderTest, AKayakIsARootRecordAtItsWorldPlaceThatKeepsItsTripFlag) {
    const engine::Vector3 at{3.0f, 0.5f, 7.0f};
    auto& kayak = static_cast<KayakBaseBuilding&>(Built(BuildItemId::Kayak, at));
    ASSERT_EQ(world().kayaks.size(), 1u);
    EXPECT_EQ(world().kayaks.front().pid, -1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(world().kayaks.front().position.ToVector(), at, 1e-5f)));
    EXPECT_FALSE(world().kayaks.front().isTraveled);

    // The flag is set on the live piece only; UpdateSavingData is what copies it into the record.
    // The id is read before the reload, and the piece is then found again through it, not through
    // the old reference.
    kayak.isTraveled = true;
    world().kayaks.front().UpdateSavingData();
    EXPECT_TRUE(world().kayaks.front().isTraveled);
    const int32_t id = kayak.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<KayakBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isTraveled);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(loaded->transform().position(), at, 1e-4f)));

    auto* use = loaded->GetComponentInChildren<KayakInteractionObject>(true);
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(use->CanTravel()) << "no anchor is down";
}

TEST_F(KayakFlagAndLadderTest, KayaksAndPirateFlagsPlayOneFlagSoundQuietlyFromBuildOrLoad) {
    for (const BuildItemId type : {BuildItemId::Kayak, BuildItemId::PirateFlag}) {
        SCOPED_TRACE(engine::EnumName(type));
        // Without this the starts recorded for the kayak would still be in the list when the flag
        // is counted, and the expected single start would not hold.
        backend_->started.clear();
        // The kayak is built as a root piece at a place of its own, while the flag is built on the
        // fixture's floor.
        BasePoolingBuilding& piece =
            type == BuildItemId::Kayak ? Built(type, engine::Vector3{5.0f, 0.5f, 0.0f}) : OnFloor(type);
        app().Step();
        EXPECT_EQ(FlagSoundsStarted(), 1);
        // Bound by reference to the piece's own instance, so the check after the trip reads its
        // present state and not a copy made while it was playing.
        const engine::EventInstance& sound = type == BuildItemId::Kayak
                                                 ? static_cast<KayakBaseBuilding&>(piece)._eventInstance
                                                 : static_cast<PirateFlagBaseBuilding&>(piece)._eventInstance;
        EXPECT_FLOAT_EQ(sound.volume(), 0.2f);
        EXPECT_EQ(sound.playbackState(), engine::PlaybackState::Playing);

        piece.OnTravelIsland();
        EXPECT_NE(sound.playbackState(), engine::PlaybackState::Playing) << "a trip silences it at once";
        AudioManager::Instance()->Play(piece.gameObject(), z_SoundConst::Event::Environment_env_pirate_flag);
        const int32_t id = piece.id;
        SaveAndReload();
        BasePoolingBuilding* loaded = LivePiece(id);
        ASSERT_NE(loaded, nullptr);
        const engine::EventInstance& again =
            type == BuildItemId::Kayak ? static_cast<KayakBaseBuilding&>(*loaded)._eventInstance
                                       : static_cast<PirateFlagBaseBuilding&>(*loaded)._eventInstance;
        EXPECT_EQ(again.playbackState(), engine::PlaybackState::Playing) << "a loaded piece plays it again";
        EXPECT_FLOAT_EQ(again.volume(), 0.2f);
    }
}

TEST_F(KayakFlagAndLadderTest, ALadderCanStandOnlyAgainstAWallThatIsNotBeingRemoved) {
    BasePoolingBuilding& wall = OnFloor(BuildItemId::Wall);
    auto& ladder = static_cast<LadderBaseBuilding&>(OnFloor(BuildItemId::Ladder));
    app().Step();
    ASSERT_TRUE(ladder.ladderPhantom) << "the ladder looks its preview up when it becomes active";
    EXPECT_TRUE(ladder.CanBuildHere());

    // The wall stays where it is and only its removed flag changes, so the refusal comes from the
    // flag alone.
    wall.removed = true;
    EXPECT_FALSE(ladder.CanBuildHere());
    // The flag is put back before the ladder moves, so that the second refusal can only come from
    // the distance to the wall. The step after the move gives the ladder a frame at its new place
    // before it is asked again.
    wall.removed = false;
    ladder.transform().SetPosition(engine::Vector3{20.0f, 1.0f, 20.0f});
    app().Step();
    EXPECT_FALSE(ladder.CanBuildHere()) << "no wall there";
}

}  // namespace
}  // namespace building_test
