/*
 * Steps small worlds to check when the enemy manager makes a shark, how it keeps its registry and
 * how a room shares the work. The tests write the respawn timer close to the value they need and
 * then step the world, so the long wait is not played through. Sharks enter the registry when they
 * are created and leave it at death, and the timer starts again from 0 once the death has ended.
 * In a room the master makes the shark and the guest receives it over the network, so the last
 * test steps until the guest's state has caught up.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/SharkView.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace shark_test {
namespace {

using Torvane::GameState;
using Torvane::AI::SharkViewType;
using EnemyType = EnemyManager::EnemyType;

using EnemyManagerTest = SharkWorldTest;

// Each case sets the timer to 100 and plays two seconds, so a running count reads 102 and a held
// one still reads 100. Starting above 0 also tells holding apart from resetting.
TEST_F(EnemyManagerTest, TheRespawnCountRunsOnlyInPlayOffIslandsAndWithoutAShark) {
    struct Case {
        const char* name;
        GameState state;
        bool island;
        bool counts;
    };
    for (const Case& c : {Case{"playing", GameState::InGame, false, true},
                          Case{"inventory open", GameState::InventoryMenu, false, true},
                          Case{"paused", GameState::Pause, false, false},
                          Case{"main menu", GameState::MainMenu, false, false},
                          Case{"on an island", GameState::InGame, true, false}}) {
        SCOPED_TRACE(c.name);
        world_->game().ChangeState(c.state);
        world_->game().IsIsland = c.island;
        world_->enemies().timerSpawnShark = 100.0f;
        StepSeconds(2.0f);
        if (c.counts)
            EXPECT_NEAR(world_->enemies().timerSpawnShark, 102.0f, 0.01f);
        else
            EXPECT_FLOAT_EQ(world_->enemies().timerSpawnShark, 100.0f) << "the count holds where it stood";
    }
}

// The first step takes the timer from 419.85 to 419.95 and no shark appears; the second would take
// it to 420.05 and one does, so the dead time ends between those two values.
TEST_F(EnemyManagerTest, AfterTheDeadTimeTheOfflineGameMakesOneSharkAtTheSpawnPointAndStopsCounting) {
    world_->saves().GameConfig.SharkBehavior = SharkBehavior::Normal;
    world_->enemies().timerSpawnShark = 419.85f;
    StepSeconds(0.1f);
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 0);
    StepSeconds(0.1f);
    ASSERT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 1);
    EXPECT_FLOAT_EQ(world_->enemies().timerSpawnShark, 0.0f);
    Shark& shark = world_->shark();
    EXPECT_TRUE(shark.IsActive());
    EXPECT_EQ(shark.gameSharkBehavior, SharkBehavior::Normal) << "switching on reads the world's behaviour";
    EXPECT_EQ(shark.GetComponent<engine::NetworkView>(), nullptr) << "offline, the plain template";
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(world_->enemies().timerSpawnShark, 0.0f) << "no count while a shark lives";
    // Called directly, past the timer, so the count of 1 shows that the method itself refuses a
    // second shark.
    world_->enemies().ResurrectShark();
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 1) << "never a second one";
}

TEST_F(EnemyManagerTest, QueriesAnswerByRegistrationOrderAndActivity) {
    EXPECT_EQ(world_->enemies().GetRandomShark(), nullptr);
    EXPECT_FALSE(EnemyManager::IsActiveAnyEnemyType(EnemyType::Caban)) << "a kind without a list";
    int visits = 0;
    EnemyManager::ForEachSharkDo([&](Shark&) { ++visits; });
    EXPECT_EQ(visits, 0);
    Shark& first = engine::SceneObject::Create("First").AddComponent<Shark>();
    Shark& second = engine::SceneObject::Create("Second").AddComponent<Shark>();
    // Creating the components has already registered both sharks, so this repeated call must leave
    // the count at 2.
    world_->enemies().RegisterEnemy(first);
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 2) << "registered once however often";
    EXPECT_EQ(world_->enemies().GetRandomShark(), &first);
    first.SetEnable(false);
    second.SetEnable(false);
    EXPECT_FALSE(EnemyManager::IsActiveAnyEnemyType(EnemyType::Shark)) << "registered but switched off";
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 2);
    world_->enemies().EnableAllSharks();
    EXPECT_TRUE(first.IsActive() && second.IsActive());
    // Both sharks are active again at this point, so activity alone does not get a shark picked
    // here.
    EXPECT_EQ(world_->enemies().GetSharkForHitLightning(), nullptr) << "neither attacks the raft";
    world_->enemies().UnregisterEnemy(first);
    EXPECT_EQ(world_->enemies().GetRandomShark(), &second);
}

TEST_F(EnemyManagerTest, ASharkKilledOffRaisesTheCountAgainWhenItsDeathEnds) {
    Shark& shark = MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 20.0f});
    // A value other than 0, so that the 0 read after the death shows a reset.
    world_->enemies().timerSpawnShark = 50.0f;
    shark.currentHP = 0;
    shark.OnTakenDamage();
    EXPECT_TRUE(shark.isDead);
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyType::Shark), 0) << "it leaves the registry at death";
    shark.OnDeathFinish();
    EXPECT_FLOAT_EQ(world_->enemies().timerSpawnShark, 0.0f);
    // The step lets the destruction take effect. The search includes inactive objects, so a shark
    // that was merely switched off would still be counted.
    world_->app().Step();
    EXPECT_EQ(engine::FindObjectsOfType<Shark>(true).size(), 0u) << "the shark's object is gone";
}

TEST_F(SharkRoomTest, AGuestCountsButOnlyTheMasterMakesTheSharkWhichTheGuestSeesWithItsLook) {
    guest_->app();
    guest_->enemies().timerSpawnShark = 419.95f;
    guest_->app().Step();
    EXPECT_EQ(guest_->enemies().GetCountEnemyType(EnemyType::Shark), 0) << "a guest creates nothing";
    EXPECT_LT(guest_->enemies().timerSpawnShark, 1.0f) << "and counts again from 0";
    host_->app();
    host_->saves().GameConfig.SharkBehavior = SharkBehavior::Aggressive;
    host_->enemies().ResurrectShark();
    Shark& made = host_->shark();
    EXPECT_TRUE(made.GetComponent<engine::NetworkView>()->IsMine());
    made.SharkView->SetZombieForce();
    // The shark has to be registered on the guest before guest_->shark() can be used, so its
    // arrival is awaited first and its look separately.
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return guest_->enemies().GetCountEnemyType(EnemyType::Shark) == 1;
    }));
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return guest_->shark().SharkView->sharkViewType == SharkViewType::Zombie;
    })) << "the guest forces the look the master streams";
    guest_->app();
    // This test sets Aggressive on the host's save alone, so the guest's copy is expected to
    // follow the master's world.
    EXPECT_EQ(guest_->shark().gameSharkBehavior, SharkBehavior::Aggressive);
    EXPECT_FALSE(guest_->shark().GetComponent<engine::NetworkView>()->IsMine());
}

}  // namespace
}  // namespace shark_test
