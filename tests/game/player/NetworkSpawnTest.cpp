/*
 * Spawns the player in a room hosted in the same process and follows its two body models from
 * loading to animation streaming. SetUp builds the scenes, the asset catalog and the connection,
 * then waits for the room, so the test can spawn at once. StepUntil does the waiting by stepping
 * the app. The test then checks which network view carries each body's animator, picks a sex and
 * lets the stream run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "content/player/PlayerBodies.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

// The master of a room on an in-process room server, with the body models in the catalog.
class NetworkSpawnTest : public testing_support::AppTest {
protected:
    // Written as SetUp and not as a constructor because a failing ASSERT_TRUE returns from the
    // function, in a form that a constructor doesn't allow.
    void SetUp() override {
        content::RegisterGameScenes(app());
        AssetsPreloader& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
        preloader.registry->customizationObjects = content::PlayerBodyAssets();
        preloader.AddDownloaderService();
        network_ = testing_support::ConnectToLoopbackServer(app(), "host");
        engine::RoomService& rooms = engine::RoomService::Get();
        ASSERT_TRUE(rooms.CreateRoom("raft", {}));
        // An accepted request doesn't yet mean being in the room, so frames are stepped until it
        // does.
        ASSERT_TRUE(StepUntil([&] { return rooms.InRoom(); }));
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    }

    bool StepUntil(const std::function<bool()>& done) {
        // Gives up after 100 frames, so a condition that never holds fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 100 && !done(); ++frame) app().Step();
        return done();
    }

    static bool Observes(const engine::NetworkView& sync, const SimpleNetAnimatorView& view) {
        const auto observers = sync.observers();
        return std::find(observers.begin(), observers.end(), &view) != observers.end();
    }

    // Member initializers run at construction, so the manager and the spawner exist before SetUp
    // connects.
    Torvane::GameManager& manager_ =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    PlayerSpawner& spawner_ = engine::SceneObject::Create("PlayerSpawner").AddComponent<PlayerSpawner>();
    std::shared_ptr<engine::LoopbackNetwork> network_;
};

TEST_F(NetworkSpawnTest, TheSpawnedPlayerLoadsItsBodiesAndStreamsTheirAnimators) {
    spawner_.Spawn();
    ASSERT_TRUE(spawner_.LocalPlayer);
    Player& player = *spawner_.LocalPlayer;
    ASSERT_TRUE(player.GetComponent<engine::NetworkView>()->IsMine());
    // The bodies may arrive some frames after the spawn, and the test dereferences both below, so
    // it waits for them here.
    ASSERT_TRUE(
        StepUntil([&] { return player.MaleCustomizationPlayer && player.FemaleCustomizationPlayer; }));

    const struct {
        CustomizationPlayer* model;
        engine::NetworkView* sync;
    } bodies[] = {{player.MaleCustomizationPlayer.get(), player.MaleAnimatorSync.get()},
                  {player.FemaleCustomizationPlayer.get(), player.FemaleAnimatorSync.get()}};
    for (const auto& body : bodies) {
        ASSERT_NE(body.sync, nullptr);
        auto& view = *body.model->GetComponent<SimpleNetAnimatorView>();
        EXPECT_TRUE(Observes(*body.sync, view));
        // The link is checked from both sides: the player's network view lists the animator view,
        // which in turn points back to it.
        EXPECT_EQ(view.netView.get(), body.sync);
        EXPECT_FALSE(body.model->gameObject().activeSelf()) << "no sex is chosen yet";
    }

    player.SetSexPlayerType(SexPlayerType::Female);
    app().Step(1);
    EXPECT_TRUE(player.FemaleCustomizationPlayer->gameObject().activeSelf());
    EXPECT_FALSE(player.MaleCustomizationPlayer->gameObject().activeSelf());
    EXPECT_EQ(player.armsAnimator->ThirdPersonNetAnimatorView.get(),
              player.FemaleCustomizationPlayer->GetComponent<SimpleNetAnimatorView>());
    EXPECT_FALSE(player.NickNameNameplate->gameObject().activeSelf())
        << "the owner shows no label of its own";

    // Gives the stream a changed value to write during the ten frames that follow.
    player.armsAnimator->ThirdPersonAnimator()->SetInteger("ItemType", 13);
    app().Step(10);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

}  // namespace
}  // namespace player_test
