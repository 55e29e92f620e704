/*
 * Checks the machinery under animal behaviour: when think steps run, how transitions choose a
 * state, who counts as an enemy, what a dead animal yields and how a new one is set up. The first
 * two cases swap the animal's graph for a small hand-built one, whose actions and decisions write
 * into vectors and counters owned by the test. The others keep the template's graph and read the
 * AICharacter after stepping it or calling it directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/world/LandAnimals.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/damage/AnimalDamagable.hpp"
#include "game/player/damage/MineralDamagable.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/AIState.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"
#include "tests/game/world/AnimalWorldTest.hpp"

namespace animal_test {
namespace {

using Torvane::ItemType;
using Torvane::AI::AI_Action;
using Torvane::AI::AI_Decision;
using Torvane::AI::AI_State;
using Torvane::AI::AIStateGraph;

// Notes the frame number of every think step it runs in.
class RecordFrame final : public AI_Action {
public:
    explicit RecordFrame(std::vector<int32_t>& frames) : frames_(frames) {}
    void Act(AICharacter&) const override { frames_.push_back(engine::App::Current().time().frameCount()); }

private:
    // The vector belongs to the test and must outlive any think step that runs this action.
    std::vector<int32_t>& frames_;
};

// A fixed answer, counting how often it was asked.
class Fixed final : public AI_Decision {
public:
    Fixed(bool answer, int& asked) : answer_(answer), asked_(asked) {}
    bool Decide(AICharacter&) const override {
        // Decide is const, but the counter is reached through a reference member, so it can still
        // be raised.
        ++asked_;
        return answer_;
    }

private:
    bool answer_;
    int& asked_;
};

using AnimalFrameworkTest = AnimalWorldTest;

TEST_F(AnimalFrameworkTest,
       ThinkStepsRunOnFramesThatAreMultiplesOfEachFrameThinkWhileStateTimeGrowsEveryFrame) {
    // 3 skips frames, 1 thinks on every frame, and 0 must behave like 1 instead of being used as a
    // divisor.
    for (const int32_t every : {3, 1, 0}) {
        SCOPED_TRACE(every);
        AICharacter& animal = Animal(content::kCabanTemplate, {0.0f, 0.0f, 0.0f});
        std::vector<int32_t> frames;
        auto graph = std::make_shared<AIStateGraph>();
        graph->Add("Record").actions = {std::make_shared<RecordFrame>(frames)};
        animal.SetStateGraph(graph);
        animal.eachFrameThink = every;
        animal.stateTimeElapsed = 0.0f;
        // The number of the first frame that Step will run.
        const int32_t first = world_->app().time().frameCount() + 1;
        Step(9);
        std::vector<int32_t> expected;
        // If first is 10, the nine frames are 10 to 18 and a value of 3 expects 12, 15 and 18.
        // Values of 0 or less are tested before the remainder is taken, which avoids dividing by
        // zero.
        for (int32_t frame = first; frame < first + 9; ++frame)
            if (every <= 0 || frame % every == 0) expected.push_back(frame);
        EXPECT_EQ(frames, expected);
        // Nine frames of time are expected even when just three of them had a think step, so state
        // time must not depend on thinking.
        EXPECT_NEAR(animal.stateTimeElapsed, 9 * shark_test::kFrameSeconds, 1e-4f);
        // The recording action refers to this pass's vector, so the animal has to stop thinking
        // before that vector goes out of scope.
        animal.gameObject().SetActive(false);
    }
}

TEST_F(AnimalFrameworkTest, TheFirstTransitionThatChangesTheStateWinsAndTheMarkerTriesTheNext) {
    AICharacter& animal = Animal(content::kCabanTemplate, {0.0f, 0.0f, 0.0f});
    // With its own thinking off, the direct CheckTransitions call below is the one thing that asks
    // the decisions.
    animal.isActiveAgent = false;
    auto graph = std::make_shared<AIStateGraph>();
    // These references are used after further Add calls, so the graph must not move its states as
    // it grows.
    AI_State& start = graph->Add("Start");
    const AI_State& second = graph->Add("Second");
    const AI_State& third = graph->Add("Third");
    int inactiveAsked = 0, stayAsked = 0, changeAsked = 0, laterAsked = 0;
    // The first entry is inactive and is passed over unasked. The second answers true, but its
    // state is the remain marker, so the search goes on. The third answers false and moves to
    // Second, which ends the search before the fourth. Wrongly following the first or the fourth
    // would lead to Third.
    start.transitions = {
        {.active = false, .decision = std::make_shared<Fixed>(true, inactiveAsked), .trueState = &third},
        {.decision = std::make_shared<Fixed>(true, stayAsked),
         .trueState = graph->remainInState(),
         .falseState = &third},
        {.decision = std::make_shared<Fixed>(false, changeAsked), .trueState = &third, .falseState = &second},
        {.decision = std::make_shared<Fixed>(true, laterAsked), .trueState = &third},
    };
    animal.SetStateGraph(graph);
    // Not zero, so the reset on entering the new state shows.
    animal.stateTimeElapsed = 4.0f;
    start.CheckTransitions(animal);
    EXPECT_EQ(animal.currentState, &second) << "the false answer's state";
    EXPECT_EQ(animal.stateTimeElapsed, 0.0f) << "a new state starts its time";
    EXPECT_EQ(inactiveAsked, 0);
    EXPECT_EQ(stayAsked, 1);
    EXPECT_EQ(changeAsked, 1);
    EXPECT_EQ(laterAsked, 0) << "transitions after a change are not asked";
}

TEST_F(AnimalFrameworkTest, AnimalsOfOneKindAreNoEnemiesOfEachOtherNorAreRocks) {
    AICharacter& boar = Animal(content::kCabanTemplate, {0.0f, 0.0f, 0.0f});
    AICharacter& otherBoar = Animal(content::kCabanTemplate, {3.0f, 0.0f, 0.0f});
    AICharacter& deer = Animal(content::kDeerTemplate, {6.0f, 0.0f, 0.0f});
    AICharacter& santaDeer = Animal(content::kDeerChristmasTemplate, {9.0f, 0.0f, 0.0f});
    auto& rock = engine::SceneObject::Create("Rock").AddComponent<MineralDamagable>();
    Player& player = PlayerAt({0.0f, 1.0f, 20.0f});
    struct Case {
        const char* name;
        AICharacter& animal;
        const AbstractDamagable& other;
        bool enemy;
    };
    // The two deer templates count as different kinds and so as enemies. A rock can be damaged
    // too, yet is no enemy.
    for (const Case& c : {Case{"boar and boar", boar, *otherBoar.Damagable, false},
                          Case{"boar and deer", boar, *deer.Damagable, true},
                          Case{"deer and boar", deer, *boar.Damagable, true},
                          Case{"deer and Christmas deer", deer, *santaDeer.Damagable, true},
                          Case{"boar and rock", boar, rock, false},
                          Case{"boar and player", boar, *player.GetComponent<AbstractDamagable>(), true}}) {
        EXPECT_EQ(c.animal.IsEnemy(c.other), c.enemy) << c.name;
    }
}

TEST_F(AnimalFrameworkTest, ADeadAnimalYieldsItsBodyThenItsStuckArrowsByTypeOnce) {
    struct Case {
        const char* templateName;
        std::vector<int32_t> ids;
        std::vector<int32_t> quantities;
    };
    const auto id = [](ItemType type) { return static_cast<int32_t>(type); };
    // Ids and quantities are parallel lists: three body parts with one of each, then the arrows
    // with their counts.
    const Case cases[] = {
        {content::kCabanTemplate,
         {id(ItemType::CabanHead), id(ItemType::CabanSkin), id(ItemType::RawCabanMeat),
          id(ItemType::BowArrow_Level1), id(ItemType::CrossbowBolt)},
         {1, 1, 1, 2, 1}},
        {content::kDeerTemplate,
         {id(ItemType::DeerHead), id(ItemType::DeerSkin), id(ItemType::RawDeerMeat),
          id(ItemType::BowArrow_Level1), id(ItemType::CrossbowBolt)},
         {1, 1, 1, 2, 1}},
        {content::kDeerChristmasTemplate,
         {id(ItemType::SantaDeerHead), id(ItemType::SantaDeerSkin), id(ItemType::RawDeerMeat),
          id(ItemType::BowArrow_Level1), id(ItemType::CrossbowBolt)},
         {1, 1, 1, 2, 1}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        AICharacter& animal = Animal(c.templateName, {x += 20.0f, 0.0f, 0.0f});
        // The bolt is added first but expected last, so the order of adding must not decide the
        // order of the loot. The two level 1 arrows merge into one entry of 2.
        animal.bowArrowContainer->AddBowArrow(ItemType::CrossbowBolt);
        animal.bowArrowContainer->AddBowArrow(ItemType::BowArrow_Level1);
        animal.bowArrowContainer->AddBowArrow(ItemType::BowArrow_Level1);
        // A type with a count of zero must not get an entry, which keeps the expected lists at
        // five.
        animal.bowArrowContainer->bowArrowData[ItemType::CrossbowBoltPoison] = 0;  // counted, none left
        EXPECT_FALSE(animal.Damagable->IsDead());
        animal.Die();
        // The loot, the animator flag and the Dead state are read after these frames, which give
        // the state graph time to react to the death.
        Step(3);
        ASSERT_TRUE(animal.Damagable->IsDead());
        EXPECT_EQ(animal.lootModel->propID, c.ids);
        EXPECT_EQ(animal.lootModel->quantity, c.quantities);
        // The condition list must be as long as the id list, with 0 for each entry.
        EXPECT_EQ(animal.lootModel->propCond, std::vector<int32_t>(c.ids.size(), 0));
        EXPECT_TRUE(animal.animator()->GetBool(AnimalAnimatorConstant::Dead));
        EXPECT_TRUE(animal.BoxCollider->isTrigger()) << "a dead body blocks nothing";
        EXPECT_EQ(animal.currentState->name, "Dead");
        animal.lootModel->quantity[0] = 0;  // a player cut the head out
        // If the Dead state made the loot again on a later think step, the head's quantity would
        // be back at 1 after these frames.
        Step(6);
        EXPECT_EQ(animal.lootModel->quantity[0], 0) << "the loot is made once";
    }
}

TEST_F(AnimalFrameworkTest, SettingUpPutsTheAnimalOnTheMeshStoppedWithFullHealthAndAnIdleTimeInItsBounds) {
    // Placed 3 units above the floor, so the height read next shows whether set-up moved the
    // animal onto the mesh.
    AICharacter& animal = Animal(content::kCabanTemplate, {2.0f, 3.0f, 2.0f});
    EXPECT_NEAR(animal.transform().position().y, 0.0f, 1e-3f) << "warped down onto the floor";
    EXPECT_TRUE(animal.agent->isStopped());
    EXPECT_EQ(animal.hp, animal.stats.maxHealth);
    EXPECT_GE(animal.nextChangePosIdleTime, animal.stats.minChangePosTime);
    EXPECT_LE(animal.nextChangePosIdleTime, animal.stats.maxChangePosTime);
    EXPECT_FALSE(animal.HasFollowTarget());
    animal.SetFollow({5.0f, 0.0f, 5.0f});
    EXPECT_TRUE(animal.HasFollowTarget());
    animal.ResetFollow();
    EXPECT_FALSE(animal.HasFollowTarget());
    // Resetting does not drop the follow point: followTransform is still there, back under the
    // animal, although HasFollowTarget is false.
    EXPECT_EQ(animal.followTransform->parent(), &animal.transform());
}

}  // namespace
}  // namespace animal_test
