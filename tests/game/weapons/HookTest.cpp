/*
 * Drives the hook through its states, frame by frame, with a simulated button, and checks the
 * throw, the flight, the recall and the wear that follows. A typical path is Idle, Swing while the
 * button is held, PreThrow on release, PostThrow in flight, RopePull, and Idle again once the hook
 * is back in the hand. ReleaseWith covers the first part of that path, and the tests take over
 * from there by stepping time, placing ground or changing the game state. The hook, its inventory
 * cell and the HUD belong to the fixture and are shared by the cases of a loop, so loops put the
 * hook away or take it out anew between cases.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/weapons/Hook.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;

class HookTest : public ToolsTestWorld {
protected:
    // A swing held for a frame, then its release with the force given.
    void ReleaseWith(float releasedForce) {
        // Two held frames cover the first two steps, and the third step sees the release. The
        // force is set just before that third step, because further swinging would raise it again.
        // A failing ASSERT here leaves only this helper, not the calling test.
        Hook& hook = TakeHook();
        presser.framesHeld = 2;
        app().Step();
        ASSERT_EQ(hook.currentState, HookState::Swing);
        app().Step();
        hook.force = releasedForce;
        app().Step();
    }
};

TEST_F(HookTest, AReleaseThrowsOnlyAboveTheThresholdAndThePhasesFollowTheirTimes) {
    const struct {
        float force;
        // The threshold is exclusive: a force of exactly 2.0 falls back to Idle, while 2.01 starts
        // a throw.
        HookState after;
    } cases[] = {{2.0f, HookState::Idle}, {2.01f, HookState::PreThrow}, {9.0f, HookState::PreThrow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        ReleaseWith(c.force);
        EXPECT_EQ(player.hook->currentState, c.after);
        // Puts the hook away in whatever phase the case left it, so the next ReleaseWith can begin
        // from a fresh hook.
        player.hook->OnDeactivate();
    }

    ReleaseWith(5.0f);
    Hook& hook = *player.hook;
    const float frame = app().frameDeltaTime();
    // StepUntilState gives the seconds it took to reach the state. Phase changes are seen on whole
    // frames, so a time may be off by one frame; the small extra term absorbs rounding.
    EXPECT_NEAR(StepUntilState(HookState::PostThrow), 0.25f, frame + 1e-4f);
    EXPECT_FALSE(hook.inHand);
    EXPECT_EQ(hook.transform().parent(), nullptr) << "thrown free";
    EXPECT_FALSE(hook.cachedRB->isKinematic());
    EXPECT_EQ(hook.force, 0.0f);
    EXPECT_NEAR(StepUntilState(HookState::RopePull), 0.5f, frame + 1e-4f);
}

TEST_F(HookTest, TheSwingForceStopsAtTheFirstValueReachingTheCap) {
    Hook& hook = TakeHook();
    // The press outlasts the 90 frames stepped below, so no release interrupts the charging.
    presser.framesHeld = 200;
    app().Step(60);
    // Growth per frame. The force is not clamped to the cap but stops growing once it has reached
    // it, so it may overshoot by less than one step. With a cap of 10 and a step of 0.3, for
    // example, it would go from 9.9 to 10.2 and stay there.
    const float step = app().frameDeltaTime() * hook.hookConfiguration->swingForceSpeedIncr;
    EXPECT_GE(hook.force, Hook::kMaxForce);
    EXPECT_LT(hook.force, Hook::kMaxForce + step);
    const float capped = hook.force;
    app().Step(30);
    // Exact equality is intended: the value must not change at all in the 30 further frames.
    EXPECT_EQ(hook.force, capped);
    EXPECT_TRUE(ui.hookProgressBar->activeSelf());
    EXPECT_GT(ui.hookProgressBarImage->fillAmount(), 0.99f);
}

TEST_F(HookTest, ASwingNeedsTheRaftUnderfootAndAWorkingHook) {
    Hook& hook = TakeHook();
    player.fpsController->onDovo = false;
    PressHook(2);
    EXPECT_EQ(hook.currentState, HookState::Idle) << "swimming";
    player.fpsController->onDovo = true;

    // A condition of 0 marks the hook as broken, and the next press then ends in None instead of
    // Swing.
    cell().propCond[0] = 0;
    presser.framesHeld = 2;
    app().Step();
    EXPECT_EQ(hook.currentState, HookState::None) << "a broken hook dies and is put away";
    EXPECT_FALSE(ui.buttonHook->activeSelf());
}

TEST_F(HookTest, RecallingWearsOnlyWhenAskedAndByTheWorldsWearSetting) {
    const struct {
        const char* what;
        ItemType item;
        // Wear depends on the world setting and on the hook. From a condition of 100, Normal takes
        // 2 from the plain hook and Weak takes 1, while Weak takes nothing from the durable one.
        DamageItemType wear;
        bool damaged;
        int32_t condition;
    } cases[] = {
        {"a catch that got away, 35 units out", ItemType::HookWithRope, DamageItemType::Normal, false, 100},
        {"a catch that reached the raft", ItemType::HookWithRope, DamageItemType::Normal, true, 98},
        {"weak wear on the plain hook", ItemType::HookWithRope, DamageItemType::Weak, true, 99},
        {"weak wear on the durable hook", ItemType::HookWithRopeDurable, DamageItemType::Weak, true, 100},
        {"no wear", ItemType::HookWithRope, DamageItemType::None, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save.GameConfig.DamageItemType = c.wear;
        // Taking the hook out again also restores the condition to 100; the expected 99 that
        // follows a case ending at 98 relies on this.
        Hook& hook = TakeHook(c.item == ItemType::HookWithRopeDurable);
        hook.PickupHook(c.damaged);
        EXPECT_EQ(cell().propCond[0], c.condition);
        EXPECT_EQ(hook.currentState, HookState::Idle);
        EXPECT_TRUE(hook.inHand);
        EXPECT_EQ(hook.transform().parent(), hook.hand.get());
    }
}

TEST_F(HookTest, WhatAThrownHookLandsOnDecidesWhetherItComesBackAndWears) {
    const struct {
        const char* tag;
        // Water leaves the hook out and unworn. Solid Dovo ground brings it back with 2 points of
        // wear, and a Spikes trigger brings it back without wear.
        bool trigger;
        bool back;
        int32_t condition;
    } cases[] = {{"Water", false, false, 100}, {"Dovo", false, true, 98}, {"Spikes", true, true, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ReleaseWith(3.0f);
        Hook& hook = *player.hook;
        // The ground is placed after the release but before the hook leaves the hand, since
        // ReleaseWith ends in PreThrow. It is 60 units wide, so the hook comes down on it wherever
        // the throw carries it.
        engine::SceneObject& ground = engine::SceneObject::Create("Ground");
        ground.SetTag(c.tag);
        ground.transform().SetPosition(hook.hand->position() - engine::Vector3(0.0f, 3.0f, 0.0f));
        auto& box = ground.AddComponent<engine::BoxCollider>();
        box.SetSize({60.0f, 1.0f, 60.0f});
        box.SetIsTrigger(c.trigger);
        ASSERT_GE(StepUntilState(HookState::PostThrow), 0.0f);
        StepSeconds(1.5f);
        EXPECT_EQ(hook.inHand, c.back);
        EXPECT_EQ(hook.currentState == HookState::Idle, c.back);
        EXPECT_EQ(cell().propCond[0], c.condition);
        if (!c.back) {
            EXPECT_LT(glm::length(hook.cachedRB->velocity()), 1e-3f) << "stopped on the water";
            EXPECT_FALSE(hook.lookAt);
        }
        // Removed at once, so that the next case meets only its own ground.
        engine::DestroyImmediate(ground);
        hook.OnDeactivate();
    }
}

TEST_F(HookTest, HoldingTheHookReelsItBackToTheHandWithWear) {
    ReleaseWith(3.0f);
    Hook& hook = *player.hook;
    // Water is used because landing on it does not recall the hook by itself; the return can then
    // only come from the held button.
    engine::SceneObject& water = engine::SceneObject::Create("Water");
    water.SetTag("Water");
    water.transform().SetPosition(hook.hand->position() - engine::Vector3(0.0f, 3.0f, 0.0f));
    water.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
    ASSERT_GE(StepUntilState(HookState::RopePull), 0.0f);
    StepSeconds(0.5f);
    // Half a second in RopePull without a press must leave the hook out, otherwise the reeling
    // below would prove nothing.
    ASSERT_FALSE(hook.inHand);
    presser.framesHeld = 600;
    EXPECT_GE(StepUntilState(HookState::Idle, 15.0f), 0.0f);
    EXPECT_TRUE(hook.inHand);
    EXPECT_EQ(cell().propCond[0], 98);
}

TEST_F(HookTest, AWindowOpenedWhileTheHookIsOutPullsItBackAtOnce) {
    ReleaseWith(5.0f);
    Hook& hook = *player.hook;
    ASSERT_GE(StepUntilState(HookState::PostThrow), 0.0f);
    // Leaving normal play recalls the hook on the next frame without any reeling: it is parented
    // to the hand again and its body goes back to kinematic, undoing what the throw changed.
    manager.SetGameState(Torvane::GameState::InventoryMenu);
    app().Step();
    EXPECT_EQ(hook.currentState, HookState::Idle);
    EXPECT_TRUE(hook.inHand);
    EXPECT_EQ(hook.transform().parent(), hook.hand.get());
    EXPECT_TRUE(hook.cachedRB->isKinematic());
}

TEST_F(HookTest, ACatchIsLetGoAtOnceAndForgottenAfterTheReleaseDelay) {
    ReleaseWith(5.0f);
    Hook& hook = *player.hook;
    ASSERT_GE(StepUntilState(HookState::PostThrow), 0.0f);
    WaterFloating& caught = engine::SceneObject::Create("Debris").AddComponent<WaterFloating>();
    // The catch is set up by hand on both sides, the item's flag and the hook's reference, so no
    // collision is needed.
    caught.isHooked = true;
    hook.hookedItem = &caught;
    manager.SetGameState(Torvane::GameState::InventoryMenu);
    app().Step();
    EXPECT_FALSE(caught.isHooked) << "the hooked state clears with the recall";
    // The two sides clear at different times. The item is free after one frame, while the hook
    // keeps its reference until the delay has passed; the one second stepped below covers it.
    EXPECT_EQ(hook.hookedItem.get(), &caught);
    StepSeconds(1.0f);
    EXPECT_FALSE(hook.hookedItem) << "forgotten 0.8 s later";
}

TEST_F(HookTest, TheTwoHooksShareTheComponentWithTheirOwnLookAndTuning) {
    const struct {
        bool durable;
        const char* configuration;
    } cases[] = {{false, "HookConfigurationNormal"},
                 {true, "HookConfigurationDurable"},
                 {false, "HookConfigurationNormal"}};
    Hook& hook = *player.hook;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.durable);
        hook.OnDeactivate();
        hook.OnActivate(c.durable);
        EXPECT_TRUE(hook.wasActivate);
        EXPECT_EQ(hook._hookView->hookDurable->activeSelf(), c.durable);
        EXPECT_EQ(hook._hookView->hook->activeSelf(), !c.durable);
        ASSERT_TRUE(hook.hookConfiguration);
        EXPECT_EQ(hook.hookConfiguration->name(), c.configuration);
        EXPECT_EQ(hook._hookView->_lineRenderer->sharedMaterial(),
                  c.durable ? hook._hookView->ropeDurableMaterial : hook._hookView->ropeNormalMaterial);
    }
}

TEST_F(HookTest, AScriptedPoseHidesTheHookAndASwingResumesAtRest) {
    Hook& hook = TakeHook();
    presser.framesHeld = 5;
    app().Step(2);
    ASSERT_EQ(hook.currentState, HookState::Swing);
    // The pose interrupts a swing whose press still has frames left. Enabling must return to Idle
    // rather than to the interrupted Swing, with the hook still counted as activated.
    player.DisableWeapon();
    EXPECT_EQ(hook.currentState, HookState::WelcomeTradeDovo);
    EXPECT_FALSE(hook.gameObject().activeSelf());
    player.EnableWeapon();
    EXPECT_EQ(hook.currentState, HookState::Idle);
    EXPECT_TRUE(hook.gameObject().activeSelf());
    EXPECT_TRUE(hook.wasActivate);
}

TEST_F(HookTest, AReplicaOnlyDrawsItsRopeAndLeavesTheLocalHudAlone) {
    Player& other = MakeOtherPlayer();
    other.SetCurrentState(PlayerState::Stay);
    // The HUD gets a known state first, so that any write by the replica's hook would show up as a
    // change.
    ui.buttonHook->SetActive(false);
    ui.hookProgressBar->SetActive(true);
    Hook& hook = *other.hook;
    hook.OnActivate(false);
    app().Step();
    EXPECT_TRUE(hook.wasActivate);
    EXPECT_FALSE(ui.buttonHook->activeSelf());
    EXPECT_TRUE(ui.hookProgressBar->activeSelf());
    EXPECT_EQ(hook.lr->positionCount(), 2) << "parented to its hand";

    // The rope's point count follows the parent: two points in the hand or on a caught object, and
    // three while the hook has no parent, with the middle one at ropePosL.
    hook.RPC_UnParent();
    app().Step();
    EXPECT_EQ(hook.lr->positionCount(), 3) << "flying free";
    EXPECT_EQ(hook.lr->GetPosition(1), hook.ropePosL->position());

    engine::SceneObject& caught = engine::SceneObject::Create("Caught");
    hook.SetParent(caught.transform());
    app().Step();
    EXPECT_EQ(hook.lr->positionCount(), 2) << "held by a caught object";

    hook.RPC_SetParentHand();
    EXPECT_EQ(hook.transform().parent(), hook.hand.get());
    EXPECT_EQ(hook.transform().localPosition(), hook.initPosition);
}

}  // namespace
}  // namespace weapons_test
