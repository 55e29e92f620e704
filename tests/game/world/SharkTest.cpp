/*
 * Plays one offline game in frames of 0.1 seconds and checks how the shark waits for, starts and
 * breaks off raft attacks, goes for players, recovers, dies and eats baits. Tests write the
 * shark's public fields to reach a situation quickly and then either call a handler or step the
 * game. A timer set to 0 lets the shark decide on the coming frame. Hits are imitated by writing
 * currentHP first and calling OnTakenDamage after it, since that method acts on the value it
 * finds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/SharkPickable.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/world/SharkView.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace shark_test {
namespace {

using Torvane::GameState;
using Torvane::AI::SharkState;
using Torvane::AI::SharkViewType;
using Torvane::Building::BaseBuildingDamagable;
using Torvane::Weapons::BaitWater;

using SharkTest = SharkWorldTest;

TEST_F(SharkTest, TheRaftAttackWaitIsWholeSecondsOfTheBehavioursRangeShortenedForAZombie) {
    struct Case {
        SharkBehavior behavior;
        bool zombie;
        float low, high, step;
    };
    Shark& shark = MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 40.0f});
    // The zombie factor is 0.75 and applies after the whole seconds are rolled. Aggressive gives
    // 120 to 179 seconds, so a zombie waits 120 * 0.75 = 90 up to 179 * 0.75 = 134.25. The rare
    // attacker's 630 to 809.25 comes from 840 to 1079 in the same way.
    for (const Case& c : {Case{SharkBehavior::Aggressive, true, 90.0f, 134.25f, 0.75f},
                          Case{SharkBehavior::Aggressive, false, 120.0f, 179.0f, 1.0f},
                          Case{SharkBehavior::Normal, false, 420.0f, 659.0f, 1.0f},
                          Case{SharkBehavior::RarelyAttacks, true, 630.0f, 809.25f, 0.75f},
                          Case{SharkBehavior::Harmless, false, 0.0f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(engine::EnumName(c.behavior) + (c.zombie ? " zombie" : ""));
        // The look is forced, because a zombie is refused outside its event, and it is set before
        // LoadGameConfig, which rolls the wait with the look's factor.
        shark.SharkView->SetSharkType(c.zombie ? SharkViewType::Zombie : SharkViewType::Normal, true);
        float lowest = 1e9f, highest = -1.0f;
        // The widest ranges hold 240 values. With even odds, 4000 rolls miss a given end with a
        // chance below one in ten million, so the exact limits can be compared.
        for (int roll = 0; roll < 4000; ++roll) {
            shark.LoadGameConfig(c.behavior);
            ASSERT_FLOAT_EQ(shark.timerAttackDovo, shark.timerAwaitAttackDovo);
            const float steps = shark.timerAttackDovo / c.step;
            ASSERT_FLOAT_EQ(steps, std::round(steps)) << "whole seconds times the factor";
            lowest = std::min(lowest, shark.timerAttackDovo);
            highest = std::max(highest, shark.timerAttackDovo);
        }
        EXPECT_FLOAT_EQ(lowest, c.low);
        EXPECT_FLOAT_EQ(highest, c.high) << "the range's top is excluded";
    }
}

TEST_F(SharkTest, ARaftNeedsTwoFloorsOrTwoLogFloorsAndPlayToBeAttacked) {
    Shark& shark = MakeShark(SharkBehavior::Aggressive, {0.0f, -0.13f, 40.0f});
    struct Case {
        const char* name;
        int floors, logs;
        GameState state;
        bool attacked;
    };
    for (const Case& c : {Case{"one floor and one log floor", 1, 1, GameState::InGame, false},
                          Case{"two floors", 2, 0, GameState::InGame, true},
                          Case{"two log floors", 0, 2, GameState::InGame, true},
                          Case{"two floors while paused", 2, 0, GameState::Pause, false},
                          Case{"two floors while dead", 2, 0, GameState::Dead, false}}) {
        SCOPED_TRACE(c.name);
        SavingData& world = world_->saves().SavingData;
        // The floor list is made anew and the log list resized, so a row does not inherit the
        // counts of the row before. The first row shows that the two kinds are not added together:
        // one of each is not enough.
        world.floors.emplace(static_cast<size_t>(c.floors));
        world.floorLogs.resize(static_cast<size_t>(c.logs));
        world_->game().ChangeState(c.state);
        EXPECT_EQ(shark.CanAttackDovo(), c.attacked);
    }
}

// A shark under the aggressive behaviour with its wait run out, and a raft of two floors.
class SharkRaftAttackTest : public SharkWorldTest {
protected:
    // Two floors are the least a raft needs to be attacked, so the second one has to exist even
    // where a test looks at the first alone.
    SharkRaftAttackTest()
        : floor(world_->Built(BuildItemId::Floor, {0.0f, 0.0f, 0.0f})),
          second(world_->Built(BuildItemId::Floor, {2.0f, 0.0f, 0.0f})) {}

    // The shark is placed on the -x side, so the floor at x 0 is the nearest and `distance` is the
    // horizontal gap to it; the floor at x 2 is farther away. The caller has to step the game
    // before an attack can begin.
    Shark& ReadyShark(float distance) {
        Shark& shark = MakeShark(SharkBehavior::Aggressive, {-distance, -0.13f, 0.0f});
        shark.ImitateSharkAttack();
        shark.timer = 0.0f;
        return shark;
    }
    float FloorHealth() { return floor.GetComponentInChildren<BaseBuildingDamagable>(true)->health; }

    BasePoolingBuilding& floor;
    BasePoolingBuilding& second;
};

TEST_F(SharkRaftAttackTest, NoAttackStartsWithin15UnitsOfTheNearestFloor) {
    Shark& shark = ReadyShark(10.0f);
    StepSeconds(0.1f);
    EXPECT_FALSE(shark.dovoAttackNow);
    EXPECT_FALSE(world_->alarm().IsActive());
    // Now 20 units from the nearest floor, past the limit of 15. The raft wait is not run out
    // again here, so the refused attempt must have left it as it was.
    shark.transform().SetPosition({-20.0f, -0.13f, 0.0f});
    shark.timer = 0.0f;
    StepSeconds(0.1f);
    EXPECT_TRUE(shark.dovoAttackNow);
    ASSERT_TRUE(shark.SharkAttackPoint);
    EXPECT_TRUE(world_->alarm().IsActive());
    EXPECT_EQ(world_->alarm().AlarmStage(), SharkAttackIndicator::StageType::YellowAlarm);
    EXPECT_GT(shark.timerAttackDovo, 0.0f) << "the wait is rolled again";
}

TEST_F(SharkRaftAttackTest, TheFloorLosesHealthOnTheWayAndADriveOffBelowAQuarterRestoresIt) {
    struct Case {
        int32_t hpAfterHit;
        bool drivenOff;
    };
    // Full hit points are 36, as the recovery test shows, so a quarter is 9. A shark left with 9
    // is not below it and goes on; one left with 8 lets go, and the floor gets its health back.
    for (const Case& c : {Case{9, false}, Case{8, true}}) {
        SCOPED_TRACE(c.hpAfterHit);
        Shark& shark = ReadyShark(20.0f);
        StepSeconds(0.5f);
        ASSERT_TRUE(shark.dovoAttackNow);
        EXPECT_LT(FloorHealth(), BaseBuildingDamagable::MAX_HEALTH) << "bitten while the shark swims to it";
        // The shark is still more than a unit from its bite point, so the loss of health does not
        // wait for its arrival.
        EXPECT_GT(
            engine::Distance(shark.transform().position(), shark.SharkAttackPoint->transform().position()),
            1.0f);
        shark.currentHP = c.hpAfterHit;
        shark.OnTakenDamage();
        EXPECT_EQ(shark.dovoAttackNow, !c.drivenOff);
        if (c.drivenOff) {
            EXPECT_FLOAT_EQ(FloorHealth(), BaseBuildingDamagable::MAX_HEALTH);
        }
        // The second row needs a single shark and an unhurt floor; in the first row the attack was
        // still going on, and the floor stayed damaged.
        engine::DestroyImmediate(shark.gameObject());
        floor.GetComponentInChildren<BaseBuildingDamagable>(true)->RestoreHP();
    }
}

TEST_F(SharkTest, HitPointsComeBackAMinuteAfterTheLastHitAndTheEndOfDeathLeavesTheCarcass) {
    Shark& shark = MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 40.0f});
    shark.currentHP = 20;
    shark.OnTakenDamage();
    // 59 seconds lie just inside the minute, and the next 1.5 carry the time to 60.5, where the
    // hit points jump from 20 to the full 36.
    StepSeconds(59.0f);
    EXPECT_EQ(shark.currentHP, 20);
    StepSeconds(1.5f);
    EXPECT_EQ(shark.currentHP, 36);
    shark.currentHP = 0;
    shark.OnTakenDamage();
    EXPECT_TRUE(shark.isDead);
    // A hit on a shark that is already dead must not start a second death: one carcass is expected
    // at the end.
    shark.currentHP = 0;
    shark.OnTakenDamage();
    StepSeconds(3.5f);
    EXPECT_EQ(world_->enemies().GetCountEnemyType(EnemyManager::EnemyType::Shark), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<Shark>(true).empty());
    EXPECT_EQ(engine::FindObjectsOfType<SharkPickable>().size(), 1u)
        << "the death clip's end leaves the carcass";
}

TEST_F(SharkTest, APlayerOnTheRaftIsNeverChosenAndOneInTheWaterIsBittenEverySecondWhileTheSharkStands) {
    // At z 2.5, the same distance ahead as the swimmer further down, so the difference in outcome
    // comes from standing on the raft.
    Player& onRaft = world_->Swimmer({0.0f, 1.0f, 2.5f}, true);
    Shark& shark = MakeShark(SharkBehavior::Aggressive, {0.0f, -0.13f, 0.0f});
    shark.currentState = SharkState::None;  // holds its place until it goes for a player
    shark.timer = 0.0f;
    StepSeconds(3.0f);
    EXPECT_EQ(shark.GetPlayerTarget(), nullptr);
    EXPECT_NE(shark.currentState, SharkState::SwimToPlayer);
    EXPECT_FLOAT_EQ(onRaft.Stats->currentHealth, 1.0f);

    engine::DestroyImmediate(onRaft.gameObject());
    Player& swimmer = world_->Swimmer({0.0f, -0.13f, 2.5f});
    // Three seconds have been stepped since the shark was placed, so it is put back to face the
    // swimmer from the same spot.
    shark.transform().SetPositionAndRotation({0.0f, -0.13f, 0.0f}, engine::kIdentityRotation);
    shark.timer = 0.0f;
    std::vector<float> bites;
    float health = swimmer.Stats->currentHealth;
    // 45 frames are 4.5 seconds, long enough for three bites a second apart.
    for (int frame = 0; frame < 45; ++frame) {
        world_->app().Step();
        if (swimmer.Stats->currentHealth < health) {
            bites.push_back(world_->app().time().time());
            health = swimmer.Stats->currentHealth;
        }
        // From the frame of the first bite on, the shark has to stand still, also between bites.
        if (!bites.empty()) {
            EXPECT_FLOAT_EQ(shark.speed, 0.0f) << "frame " << frame;
        }
    }
    EXPECT_EQ(shark.currentState, SharkState::SwimToPlayer);
    ASSERT_GE(bites.size(), 3u);
    // Bites are noticed on whole frames, so a gap may be off by one frame of 0.1; the extra 0.01
    // covers float rounding.
    for (size_t i = 1; i < bites.size(); ++i) EXPECT_NEAR(bites[i] - bites[i - 1], 1.0f, 0.11f);
    EXPECT_EQ(world_->alarm().AlarmStage(), SharkAttackIndicator::StageType::RedAlarm);
}

TEST_F(SharkTest, APlayerKilledByASharkPausesEverySharksPlayerAttacksUntilASharkDies) {
    Shark& first = MakeShark(SharkBehavior::Aggressive, {0.0f, -0.13f, 0.0f});
    // Added directly rather than through the registry, so the pause must reach more sharks than
    // the one MakeShark returned.
    Shark& second = engine::SceneObject::Create("Second").AddComponent<Shark>();
    // Four units ahead is well within the hearing range of 20, so the pause is what holds the
    // shark back.
    world_->Swimmer({0.0f, -0.13f, 4.0f})
        .GetComponentInChildren<PlayerDamagable>(true)
        ->RPC_PlayerSharkKilled();
    EXPECT_FLOAT_EQ(first._cooldownAttackPlayer, 30.0f);
    EXPECT_FLOAT_EQ(second._cooldownAttackPlayer, 30.0f);
    engine::DestroyImmediate(second.gameObject());
    first.currentState = SharkState::None;
    first.timer = 0.0f;
    // After 29 of the 30 seconds the player is still left alone; two more seconds pass the end of
    // the pause.
    StepSeconds(29.0f);
    EXPECT_NE(first.currentState, SharkState::SwimToPlayer) << "heard, but paused";
    StepSeconds(2.0f);
    EXPECT_EQ(first.currentState, SharkState::SwimToPlayer);
    first.RestoreCooldownAttackPlayer();
    first.currentHP = 0;
    first.OnTakenDamage();
    EXPECT_FLOAT_EQ(first._cooldownAttackPlayer, 0.0f) << "killing a shark ends the pause";
}

TEST_F(SharkTest, ASecondBaitWaitsInTheQueueAndAHitEndsTheMeal) {
    Shark& shark = MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 0.0f});
    // The bite point hangs 0.4 below its bait and is placed in world coordinates after it has been
    // parented. The scene owns the bait, and the shark removes it once eaten, so the returned
    // reference must not be used after that.
    const auto bait = [](float z) -> BaitWater& {
        engine::SceneObject& object = engine::SceneObject::Create("Bait");
        object.transform().SetPosition({0.0f, 0.0f, z});
        BaitWater& made = object.AddComponent<BaitWater>();
        made.AttackPointTransform = engine::SceneObject::Create("BitePoint", &object.transform()).transform();
        made.AttackPointTransform->SetPosition({0.0f, -0.4f, z});
        return made;
    };
    BaitWater& first = bait(6.0f);
    BaitWater& second = bait(-6.0f);
    // The first notice makes its bait the target; the second comes while the shark is busy and
    // goes into the queue.
    shark.NotifyBiteOnWater(first);
    shark.NotifyBiteOnWater(second);
    EXPECT_EQ(shark.followBiteWater.get(), &first);
    ASSERT_EQ(shark.nextBaitsOnWater.size(), 1u);
    StepSeconds(3.0f);
    EXPECT_EQ(shark.currentState, SharkState::AttackBite);
    EXPECT_TRUE(first.isAttacked);
    // Brings the meal to its end at once instead of stepping through its full length.
    first.timerAttack = first.timeSharkAttack;
    StepSeconds(0.2f);
    EXPECT_EQ(shark.followBiteWater.get(), &second) << "the queued bait is next";
    EXPECT_TRUE(shark.nextBaitsOnWater.empty());
    EXPECT_EQ(shark.currentState, SharkState::SwimToBite);
    // The next bait is on the other side, 12 units from the first, so the swim gets more time.
    StepSeconds(8.0f);
    EXPECT_TRUE(second.isAttacked);
    // 30 of 36 is far above a quarter, so the hit itself ends the meal, not the rule that drives
    // off a weak shark.
    shark.currentHP = 30;
    shark.OnTakenDamage();
    EXPECT_FALSE(shark.hasBiteForAttack) << "a hit ends the meal at once";
    StepSeconds(0.1f);
    EXPECT_TRUE(engine::FindObjectsOfType<BaitWater>().empty()) << "eaten baits are gone";
}

}  // namespace
}  // namespace shark_test
