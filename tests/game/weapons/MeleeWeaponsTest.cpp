/*
 * Checks when melee swings start, when they hit, how far they reach and how they chain, using
 * simulated action input and targets that record the damage types they receive. A test takes a
 * weapon out, holds the action for some frames, steps time and then reads the target's hits or the
 * weapon's state. Where weapons are compared, a table supplies a function that picks the weapon
 * from the player, so that different weapon types run through the same steps. Such loops must
 * clear the target, the input or the arms' controller before the next weapon, because the player
 * and its animator are shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimatorController.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "tests/game/weapons/WeaponsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::Weapons::MeleeState;
using Torvane::Weapons::MeleeSwing;
using DamageType = AbstractDamagable::DamageType;

class MeleeWeaponsTest : public WeaponsTestWorld {
protected:
    // Arms that blend for two seconds from "Rest" to "Other" once "Go" is set; the arms' own
    // controller comes back with the fixture's end of the case.
    void StartLongArmsTransition() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "LongBlend";
        controller->parameters = {engine::TriggerParameter("Go")};
        engine::AnimatorControllerLayer layer;
        engine::AnimatorState rest;
        rest.name = "Rest";
        rest.transitions.push_back({.destination = "Other",
                                    .conditions = {{engine::AnimatorConditionMode::If, "Go", 0.0f}},
                                    .duration = 2.0f});
        engine::AnimatorState other;
        other.name = "Other";
        layer.states = {rest, other};
        controller->layers = {layer};
        engine::Animator& arms = *player.armsAnimator->firstPersonAnimator;
        // Kept for RestoreArms, which has to run before this helper is called again; otherwise the
        // test's own controller would be saved as the original.
        original_ = arms.runtimeAnimatorController();
        arms.SetRuntimeAnimatorController(controller);
        // The trigger is a parameter of the new controller, so it can be set only after the swap.
        arms.SetTrigger("Go");
        app().Step(2);
        ASSERT_TRUE(arms.IsInTransition(0));
    }
    void RestoreArms() { player.armsAnimator->firstPersonAnimator->SetRuntimeAnimatorController(original_); }

private:
    std::shared_ptr<const engine::AnimatorController> original_;
};

TEST_F(MeleeWeaponsTest, ATapBeforeHalfASwingHitsOnceTheMaceAtHalfSwingThePickAxeAtTheRelease) {
    struct Case {
        ItemType item;
        // A plain function pointer picks the weapon and converts it to the common base, since the
        // player holds each weapon under its own type.
        MeleeSwing* (*weapon)(Player&);
        DamageType damage;
        bool hitsAtRelease;
    };
    for (const Case& c : {Case{ItemType::Mace, [](Player& p) -> MeleeSwing* { return p.mace.get(); },
                               DamageType::Mace, false},
                          Case{ItemType::Pickaxe, [](Player& p) -> MeleeSwing* { return p.pickAxe.get(); },
                               DamageType::PickAxe, true}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        HitTarget& target = TargetAhead(1.5f);
        TakeOut(c.item);
        MeleeSwing& weapon = *c.weapon(player);
        ASSERT_TRUE(weapon.wasActivate);
        PressAction(2);
        // Guards the premise: if the weapon's timing changed so that half the swing had already
        // passed, the hit counts below would no longer tell the two weapons apart.
        ASSERT_LT(app().time().time(), weapon.timeAttack) << "released before half the swing";
        EXPECT_EQ(target.hits.size(), c.hitsAtRelease ? 1u : 0u);
        StepSeconds(weapon.AttackSpeed * 0.5f);
        // The pickaxe has already hit at the release, so this also proves that passing the
        // half-swing point does not add a second hit.
        EXPECT_EQ(target.hits, std::vector<DamageType>{c.damage}) << "one hit in all";
        engine::DestroyImmediate(target.gameObject());
    }
}

TEST_F(MeleeWeaponsTest, AMaceSwingWaitsOutAnArmsTransitionAKatanaSwingDoesNot) {
    struct Case {
        ItemType item;
        Torvane::Weapons::BladeWeapon* (*weapon)(Player&);
        bool startsDuringTransition;
    };
    for (const Case& c :
         {Case{ItemType::Mace, [](Player& p) -> Torvane::Weapons::BladeWeapon* { return p.mace.get(); },
               false},
          Case{ItemType::Katana, [](Player& p) -> Torvane::Weapons::BladeWeapon* { return p.katana.get(); },
               true}}) {
        SCOPED_TRACE(static_cast<int>(c.item));
        TakeOut(c.item);
        Torvane::Weapons::BladeWeapon& weapon = *c.weapon(player);
        ASSERT_EQ(weapon.currentState, MeleeState::Idle);
        StartLongArmsTransition();
        // The action stays held for the rest of the case, so a swing that is refused during the
        // blend can start later without a new press.
        keys.actionFrames = 1000;
        // Three frames are far inside the two-second blend. By then the katana must be in Attack
        // and the mace must not.
        app().Step(3);
        EXPECT_EQ(weapon.currentState == MeleeState::Attack, c.startsDuringTransition);
        // Longer than the two-second blend, so the arms have settled.
        StepSeconds(2.5f);
        EXPECT_EQ(weapon.currentState, MeleeState::Attack) << "the held input swings once the blend is over";
        // The press has many frames left and must be cut short, or the weapon would keep swinging
        // instead of going back to Idle.
        keys.actionFrames = 0;
        app().Step(2);
        EXPECT_EQ(weapon.currentState, MeleeState::Idle);
        RestoreArms();
    }
}

TEST_F(MeleeWeaponsTest, HeldSwingsChainEverySwingLengthAndTheWhipKeepsItsOneVariant) {
    HitTarget& target = TargetAhead(2.0f);
    TakeOut(ItemType::Whip);
    Whip& whip = *player.whip;
    keys.actionFrames = 1000;
    // Stops 0.1 seconds before the third swing ends: three swings have hit, and a fourth has not
    // begun.
    StepSeconds(whip.AttackSpeed * 3.0f - 0.1f);
    EXPECT_EQ(target.hits, std::vector<DamageType>(3, DamageType::Whip));
    EXPECT_EQ(whip.currentAttackType, 0);
    keys.actionFrames = 0;
    app().Step(2);
    EXPECT_EQ(whip.currentState, MeleeState::Idle);
}

TEST_F(MeleeWeaponsTest, SwingsReachOnlyTheirRange) {
    struct Case {
        ItemType item;
        float distance;
        size_t hits;
    };
    // The distances bracket the ranges: the knuckle reaches 1.2 but not 2.0, and at the same 3.2
    // the whip hits where the katana misses.
    for (const Case& c : {Case{ItemType::Knukle, 1.2f, 1}, Case{ItemType::Knukle, 2.0f, 0},
                          Case{ItemType::Whip, 3.2f, 1}, Case{ItemType::Katana, 3.2f, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.item)) + " at " + std::to_string(c.distance));
        HitTarget& target = TargetAhead(c.distance);
        TakeOut(c.item);
        PressAction(2);
        StepSeconds(1.0f);
        EXPECT_EQ(target.hits.size(), c.hits);
        // A target left standing could take the hits meant for the next case.
        engine::DestroyImmediate(target.gameObject());
    }
}

TEST_F(MeleeWeaponsTest, EnteringTheAttackStateByAStateChangeIsRefused) {
    // Attack is entered through the action input, as in the tests above. Requesting it directly
    // throws for these three weapons, so new code must not use ChangeState to start a swing.
    EXPECT_THROW(player.mace->ChangeState(MeleeState::Attack), std::out_of_range);
    EXPECT_THROW(player.katana->ChangeState(MeleeState::Attack), std::out_of_range);
    EXPECT_THROW(player.pickAxe->ChangeState(PickAxeState::Attack), std::out_of_range);
}

}  // namespace
}  // namespace weapons_test
