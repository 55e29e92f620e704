/*
 * Checks how a spawner creates, places and announces the local player, and which extra objects it
 * keeps beside that player. The fixture registers templates and counts announcements; the tests
 * call the spawner's methods and then look at the scene, the spawner's own list or the sound
 * system. The game manager matters as well, because its island flag decides which extras may stay.
 */
#include <gtest/gtest.h>

#include "content/scenes/GameScenes.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/INetworkSingleton.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

// Holds a manager and a spawner without a player, so each test decides how the player comes into
// the scene. The members are initialised before the constructor body runs, which is why the body
// can already configure spawner_.
class PlayerSpawnerTest : public testing_support::AppTest {
protected:
    PlayerSpawnerTest() {
        content::RegisterGameScenes(app());
        // Empty builders are enough here, because the tests look only at the names and the number
        // of these extras.
        for (const char* name : {"RaftExtra", "AnywhereExtra"})
            app().templates().Register(name, [](engine::SceneObject&) {});
        // Just the second entry may spawn on an island; the first leaves that flag at its default.
        spawner_.AdditionalObjects = {{.Template = "RaftExtra"},
                                      {.Template = "AnywhereExtra", .CanSpawnOnIsland = true}};
        spawner_.OnPlayerSpawn.Subscribe([this](Player&) { ++spawns_; });
        spawner_.OnPlayerRespawn.Subscribe([this] { ++respawns_; });
    }

    // Lists the extras that are still alive. Empty references and objects already marked for
    // destruction are passed over, so the result is right even before a frame has removed the old
    // ones.
    std::vector<std::string> SpawnedNames() const {
        std::vector<std::string> names;
        for (const auto& object : spawner_.localSpawnedObjects)
            if (object && !object->pendingDestroy()) names.push_back(object->name());
        return names;
    }

    Torvane::GameManager& manager_ =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    PlayerSpawner& spawner_ = engine::SceneObject::Create("PlayerSpawner").AddComponent<PlayerSpawner>();
    int spawns_ = 0;
    int respawns_ = 0;
};

// The second call finds a player and changes nothing: one spawn, no respawn, and still the two
// extras of the fixture.
TEST_F(PlayerSpawnerTest, SpawningTwiceMakesOnePlayerAndAnnouncesItOnce) {
    spawner_.Spawn();
    spawner_.Spawn();
    EXPECT_EQ(engine::FindObjectsOfType<Player>().size(), 1u);
    EXPECT_EQ(spawns_, 1);
    EXPECT_EQ(respawns_, 0);
    EXPECT_EQ(Player::Instance(), spawner_.LocalPlayer.get());
    EXPECT_EQ(SpawnedNames().size(), 2u);
}

// A player placed beforehand is adopted as LocalPlayer and as the instance, and neither a second
// player nor the extras are made.
TEST_F(PlayerSpawnerTest, AnOfflineSceneWithAPlayerUsesItWithoutExtrasOrAnnouncement) {
    engine::SceneObject* placed = app().templates().Instantiate(PlayerSpawner::kPlayerTemplate);
    spawner_.Spawn();
    EXPECT_EQ(spawner_.LocalPlayer.get(), placed->GetComponent<Player>());
    EXPECT_EQ(Player::Instance(), placed->GetComponent<Player>());
    EXPECT_EQ(engine::FindObjectsOfType<Player>().size(), 1u);
    EXPECT_EQ(spawns_, 0);
    EXPECT_TRUE(SpawnedNames().empty());
}

// An extra that keeps one of itself, counting the older copies it removed.
class KeptExtra final : public engine::Behaviour, public INetworkSingleton {
public:
    // The instance this is called on survives and the others go, so it has to be called on the new
    // copy.
    void DestroyOtherObjects() override {
        for (KeptExtra* other : engine::FindObjectsOfType<KeptExtra>(true))
            if (other != this) engine::Destroy(other->gameObject());
    }
};

TEST_F(PlayerSpawnerTest, AnOfflineRespawnLeavesOneOfEachSingletonExtra) {
    app().templates().Register("KeptExtra",
                               [](engine::SceneObject& root) { root.AddComponent<KeptExtra>(); });
    spawner_.AdditionalObjects.push_back({.Template = "KeptExtra"});
    engine::SceneObject::Create("OlderCopy").AddComponent<KeptExtra>();
    spawner_.Spawn();
    // Destroyed objects are only marked at first; a frame passes before the copies are counted.
    app().Step(1);
    const auto kept = engine::FindObjectsOfType<KeptExtra>(true);
    ASSERT_EQ(kept.size(), 1u);
    // The name tells the copies apart: the one left comes from the template, and OlderCopy is
    // gone.
    EXPECT_EQ(kept[0]->gameObject().name(), "KeptExtra(Clone)");
}

TEST_F(PlayerSpawnerTest, OnAnIslandOnlyTheIslandExtrasRemain) {
    spawner_.Spawn();
    // The flag is set after a normal spawn, so the respawn has to drop RaftExtra as well as make
    // the allowed extra again.
    manager_.IsIsland = true;
    spawner_.RespawnAdditionalObjects();
    EXPECT_EQ(SpawnedNames(), std::vector<std::string>{"AnywhereExtra(Clone)"});
}

// The yaw of -90 becomes -90 + 360 = 270 and goes to rotateY alone; rotateX keeps a yaw of 0. The
// position is read from the controller's transform, which is the body that moves.
TEST_F(PlayerSpawnerTest, SpawnPlaceTurnsTheYawPositiveAndWarpsTheBody) {
    spawner_.SpawnPlayerImmidiatly({4.0f, 1.0f, -3.0f}, engine::Euler(0.0f, -90.0f, 0.0f));
    Player& player = *spawner_.LocalPlayer;
    EXPECT_NEAR(player.cameraControll->rotateY->localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_NEAR(player.cameraControll->rotateX->localEulerAngles().y, 0.0f, 1e-3f);
    const engine::Vector3 at = player.fpsController->transform().position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.z, -3.0f, 1e-4f);
    EXPECT_EQ(manager_.gameState(), Torvane::GameState::InGame);
}

TEST_F(PlayerSpawnerTest, MutingParksEveryListenerBelowTheWorldAndKeepsTheirCount) {
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetNumListeners(2);
    spawner_.MuteStudioListeners();
    EXPECT_EQ(spawner_.transform().position().y, -1000.0f);
    EXPECT_EQ(sound.numListeners(), 2);
    // Two listeners were in use while muting. Raising the count to eight afterwards shows that the
    // unused ones were moved down too.
    sound.SetNumListeners(8);
    for (int32_t listener = 0; listener < 8; ++listener)
        EXPECT_EQ(sound.listenerAttributes(listener).position.y, -1000.0f) << listener;
}

}  // namespace
}  // namespace player_test
