/*
 * Checks what land animals notice, chase, charge, bite and flee from. Cases about a single
 * decision or action use Still, which turns off the animal's own thinking, so the test calls
 * Decide or Act itself and reads the fields they change on the AICharacter. The other cases leave
 * the state graph running and step time until state, target and health have followed. An unhurt
 * player's health reads 1.0.
 */
#include <gtest/gtest.h>

#include "content/world/LandAnimals.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/world/animals/AnimalActions.hpp"
#include "game/world/animals/AnimalDecisions.hpp"
#include "tests/game/world/AnimalWorldTest.hpp"

namespace animal_test {
namespace {

using DamageType = AbstractDamagable::DamageType;

// Animals that do not think by themselves: the test runs their blocks.
class AnimalBehaviourTest : public AnimalWorldTest {
protected:
    AICharacter& Still(const char* templateName, const engine::Vector3& position = {}) {
        AICharacter& animal = Animal(templateName, position);
        // Switched off before the step below, so the state graph cannot change what a test is
        // about to set up.
        animal.isActiveAgent = false;
        Step(1);  // a frame time for the blocks to count
        return animal;
    }
    static AbstractDamagable& DamagableOf(Player& player) {
        return *player.GetComponent<AbstractDamagable>();
    }
    static float Health(Player& player) { return player.Stats->currentHealth; }
};

TEST_F(AnimalBehaviourTest, ABoarSeesAheadAndHearsBehindOnlyWithinItsHearingRange) {
    struct Case {
        const char* name;
        engine::Vector3 player;
        bool noticed;
    };
    // The hearing limit lies between 5 and 7 units. The player 20 units ahead is far beyond it, so
    // sight alone can account for that case.
    for (const Case& c : {Case{"5 units behind", {0.0f, 1.0f, -5.0f}, true},
                          Case{"7 units behind", {0.0f, 1.0f, -7.0f}, false},
                          Case{"20 units ahead", {0.0f, 1.0f, 20.0f}, true}}) {
        SCOPED_TRACE(c.name);
        AICharacter& boar = Still(content::kCabanTemplate);
        Player& player = PlayerAt(c.player);
        EXPECT_EQ(CabanSeeOrHearEnemy().Decide(boar), c.noticed);
        EXPECT_EQ(boar.chaseTarget.get(), c.noticed ? &DamagableOf(player) : nullptr);
        // The next case puts a new boar on the same spot, and a player left over from this one
        // could be noticed in place of the new one.
        boar.gameObject().SetActive(false);
        player.gameObject().SetActive(false);
    }
}

TEST_F(AnimalBehaviourTest, AHitBoarChasesItsAttackerWhileAHitDeerOnlyFlees) {
    struct Case {
        const char* templateName;
        bool chases;
        const char* nextState;
    };
    // Behind the animals and much farther than the 7 units at which a boar no longer hears, so a
    // chase must come from the hit itself.
    Player& player = PlayerAt({0.0f, 1.0f, -20.0f});
    float x = 0.0f;
    for (const Case& c :
         {Case{content::kCabanTemplate, true, "Angry"}, Case{content::kDeerTemplate, false, "Flee"}}) {
        SCOPED_TRACE(c.templateName);
        AICharacter& animal = Animal(c.templateName, {x += 20.0f, 0.0f, 0.0f});
        animal.Damagable->TakeDamage(DamageType::Spear, &DamagableOf(player), {}, {});
        EXPECT_TRUE(animal.takeDamageRecently);
        EXPECT_EQ(animal.takenDamageFrom.get(), &DamagableOf(player));
        // Enough frames for a think step to use up the hit: it clears the flag and the attacker,
        // and for the boar the attacker becomes the chase target.
        Step(3);
        EXPECT_FALSE(animal.takeDamageRecently) << "the hit was taken note of";
        EXPECT_FALSE(animal.takenDamageFrom);
        EXPECT_EQ(animal.chaseTarget.get(), c.chases ? &DamagableOf(player) : nullptr);
        EXPECT_EQ(animal.currentState->name, c.nextState);
    }
}

TEST_F(AnimalBehaviourTest, AChargeStartsFromItsDistanceBandOnly) {
    struct Case {
        float distance;
        bool canCharge, breaksCharge;
    };
    AICharacter& boar = Still(content::kCabanTemplate);
    Player& player = PlayerAt({0.0f, 0.0f, 6.0f});
    // Set by hand, since a boar that does not think will not pick a target.
    boar.chaseTarget = DamagableOf(player);
    // The band lies inside 5 to 7 units. The two decisions give opposite answers in these cases,
    // so a distance that starts a charge does not also break it.
    for (const Case& c : {Case{6.0f, true, false}, Case{7.0f, false, true}, Case{5.0f, false, true}}) {
        SCOPED_TRACE(c.distance);
        player.fpsController->transform().SetPosition({0.0f, 0.0f, c.distance});
        EXPECT_EQ(CabanCanSecondaryAttack().Decide(boar), c.canCharge);
        EXPECT_EQ(CabanCanBreakSecondaryAttack().Decide(boar), c.breaksCharge);
    }
    // At 6 units the distance would allow a charge, so the refusal has to come from this flag.
    boar.provideSecondaryAttack = true;
    player.fpsController->transform().SetPosition({0.0f, 0.0f, 6.0f});
    EXPECT_FALSE(CabanCanSecondaryAttack().Decide(boar)) << "a charge is already under way";
}

TEST_F(AnimalBehaviourTest, AChargeHitsEveryPlayerInReachOnEveryStepAndIsNeverForgotten) {
    AICharacter& boar = Still(content::kCabanTemplate);
    Player& first = PlayerAt({0.5f, 1.0f, 0.3f});
    Player& second = PlayerAt({-0.5f, 1.0f, 0.3f});
    Player& far = PlayerAt({0.0f, 1.0f, 6.0f});
    // The target is the player out of reach, while the two beside the boar are not targeted:
    // damage goes by reach, not by who is chased.
    boar.chaseTarget = DamagableOf(far);
    const Torvane::AI::Actions::CabanRunSecondaryAttack charge;
    // Each Act takes 0.25 from both near players with no pause between hits, and three hits leave
    // them alive at 0.25.
    const float expected[] = {0.75f, 0.5f, 0.25f};
    for (const float health : expected) {
        charge.Act(boar);
        EXPECT_NEAR(Health(first), health, 1e-4f);
        EXPECT_NEAR(Health(second), health, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Health(far), 1.0f) << "out of reach";
    EXPECT_TRUE(boar.isHitRun);
    EXPECT_TRUE(boar.HasFollowTarget()) << "aimed far beyond the target";
    EXPECT_GT(boar.followTransform->position().z, 6.0f);
    // Set away from zero so that the reset by the decision can be seen.
    boar.timerCooldownSecondaryAttack = 1.0f;
    EXPECT_TRUE(Torvane::AI::Decisions::CabanHitRunSuccesfull().Decide(boar));
    EXPECT_EQ(boar.timerCooldownSecondaryAttack, 0.0f);
    EXPECT_TRUE(boar.isHitRun) << "nothing clears it";
}

TEST_F(AnimalBehaviourTest, ABiteFiresOnlyOnceMoreThanTheAttackRateHasPassed) {
    struct Case {
        float before;
        bool fires;
    };
    AICharacter& boar = Still(content::kCabanTemplate);
    Player& player = PlayerAt({0.5f, 1.0f, 0.3f});
    const Torvane::AI::Actions::CabanDoAttack bite;
    // A bite that does not fire adds one frame time to attackTime; one that fires sets it to 0 and
    // takes 0.05 health. Starting from 0.85 stays within the attack rate, starting from 0.95
    // passes it.
    for (const Case& c : {Case{0.85f, false}, Case{0.95f, true}}) {
        SCOPED_TRACE(c.before);
        // Refilled so the expected health does not depend on an earlier case.
        player.Stats->currentHealth = 1.0f;
        boar.attackTime = c.before;
        bite.Act(boar);
        EXPECT_NEAR(Health(player), c.fires ? 0.95f : 1.0f, 1e-4f);
        EXPECT_NEAR(boar.attackTime, c.fires ? 0.0f : c.before + shark_test::kFrameSeconds, 1e-4f);
    }
}

TEST_F(AnimalBehaviourTest, ABoarThatSeesAPlayerAngersChasesItAndBites) {
    AICharacter& boar = Animal(content::kCabanTemplate, {0.0f, 0.0f, 0.0f});
    Player& player = PlayerAt({0.0f, 0.9f, 4.0f});
    StepSeconds(1.0f);
    EXPECT_EQ(boar.currentState->name, "Angry");
    EXPECT_EQ(boar.chaseTarget.get(), &DamagableOf(player));
    // The first second covers noticing the player and getting angry; these six cover the run and
    // the bite.
    StepSeconds(6.0f);
    EXPECT_EQ(boar.currentState->name, "Bite");
    EXPECT_NEAR(boar.transform().position().z, 4.0f, 1.0f) << "ran up to the player";
    EXPECT_LT(Health(player), 1.0f) << "and bit";
}

TEST_F(AnimalBehaviourTest, AHitDeerRunsToAReachablePointAndCalmsDownThere) {
    AICharacter& deer = Animal(content::kDeerTemplate, {0.0f, 0.0f, 0.0f});
    Player& player = PlayerAt({0.0f, 0.9f, 3.0f});
    deer.Damagable->TakeDamage(DamageType::Spear, &DamagableOf(player), {}, {});
    StepSeconds(0.7f);  // the think that notes the hit, then the first one of fleeing
    EXPECT_EQ(deer.currentState->name, "Flee");
    ASSERT_TRUE(deer.HasFollowTarget());
    EXPECT_EQ(deer.newSpeed, deer.stats.runSpeed) << "it runs";
    // Kept as a value while the deer is still running, because its follow target may be different
    // by the time it has calmed down.
    const engine::Vector3 goal = deer.followTransform->position();
    StepSeconds(30.0f);
    EXPECT_EQ(deer.currentState->name, "Idle") << "arrived";
    EXPECT_LE(engine::Distance(deer.transform().position(), goal), 0.6f);
    // The deer fled without ever turning on its attacker, who is still at full health.
    EXPECT_FALSE(deer.chaseTarget);
    EXPECT_FLOAT_EQ(Health(player), 1.0f);
}

}  // namespace
}  // namespace animal_test
