/*
 * Checks one offline shark's hearing, sight, obstacle probe, bite particles and look by calling
 * its parts directly, without stepping a frame. The shark stands at the origin at depth -0.13 and
 * faces +z, so a positive z is ahead and a negative one behind. Tests place bodies on chosen
 * layers, ask a question and compare the answer. A body left in the scene could change the next
 * answer, so it is destroyed at once where another case follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/world/SharkView.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/shark/SharkParticles.hpp"
#include "game/world/shark/SharkPlayerSearch.hpp"
#include "game/world/shark/SharkSearchObstacle.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace shark_test {
namespace {

using Torvane::AI::AIUtility;
using Torvane::AI::SharkParticlesMode;
using Torvane::AI::SharkViewType;

constexpr int kPlayerLayer = 9;
constexpr int kDovoLayer = 11;

// The sphere gives sight lines something to hit, and the layer decides which masks include the
// body. The scene owns the object; the caller gets a reference and destroys it where it would
// disturb a later query.
engine::SceneObject& Body(const std::string& name, const engine::Vector3& position, int layer) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    return object;
}

class SharkSensesTest : public SharkWorldTest {
protected:
    // A reference member has to be bound in the initialiser list. MakeShark can already run there
    // because the base constructor has made world_.
    SharkSensesTest() : shark(MakeShark(SharkBehavior::Normal, {0.0f, -0.13f, 0.0f})) {}

    Torvane::AI::SharkPlayerSearch& search() { return *shark.sharkPlayerSearch; }

    Shark& shark;
};

TEST_F(SharkSensesTest, APlayerBehindIsHeardWithin20UnitsAndOneAheadIsSeenFarther) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        bool heard, seen;
    };
    // The fourth row lies at sqrt(19.73² + 7.18²), about 21 units, and 110 degrees from +z. It is
    // out of hearing but still seen, so sight reaches well past the sides, while the body straight
    // behind at 21 is neither heard nor seen.
    for (const Case& c : {Case{"19 behind", {0.0f, -0.13f, -19.0f}, true, false},
                          Case{"21 behind", {0.0f, -0.13f, -21.0f}, false, false},
                          Case{"21 ahead", {0.0f, -0.13f, 21.0f}, false, true},
                          Case{"21 at 110 degrees", {19.73f, -0.13f, -7.18f}, false, true},
                          Case{"102 ahead", {0.0f, -0.13f, 102.0f}, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& player = Body("Player", c.position, kPlayerLayer);
        EXPECT_EQ(search().IsHearPlayer(), c.heard);
        EXPECT_EQ(search().IsSeePlayer(), c.seen);
        EXPECT_EQ(search().CanAttackPlayer(), c.heard || c.seen);
        // No frame passes between rows, so the body has to go immediately or the next row would
        // find it too.
        engine::DestroyImmediate(player);
    }
    engine::SceneObject& raft = Body("Raft", {0.0f, -0.13f, 10.0f}, kDovoLayer);
    EXPECT_FALSE(search().CanAttackPlayer()) << "only the player layers count";
    engine::DestroyImmediate(raft);
}

TEST_F(SharkSensesTest, SightPicksTheSmallestAngleAndALineMustReachTheTargetOrItsBranch) {
    engine::Transform& eye = shark.transform();
    engine::SceneObject& aside = Body("Aside", {10.0f, -0.13f, 10.0f}, kPlayerLayer);
    engine::SceneObject& ahead = Body("Ahead", {1.0f, -0.13f, 30.0f}, kPlayerLayer);
    // Aside is nearer, about 14 units away at 45 degrees; Ahead is 30 away but under 2 degrees
    // off, and the angle decides. The last mask names layers the line passes through, here
    // everything but the player layer.
    EXPECT_EQ(AIUtility::WithinSight(eye, {}, 240.0f, 100.0f, 1 << kPlayerLayer, {}, ~(1 << kPlayerLayer)),
              &ahead);
    // The part has no collider of its own, so the line stops at its parent's sphere.
    engine::SceneObject& part = engine::SceneObject::Create("Part", &aside.transform());
    EXPECT_EQ(AIUtility::LineOfSight(eye, {}, part, {}, false, 0), &part)
        << "the hit object is above the target";
    // It sits at (5, 5), on the straight line from the shark to Aside at (10, 10).
    engine::SceneObject& blocker = Body("Blocker", {5.0f, -0.13f, 5.0f}, kDovoLayer);
    EXPECT_EQ(AIUtility::LineOfSight(eye, {}, aside, {}, false, 0), nullptr)
        << "something else is in the way";
    EXPECT_EQ(AIUtility::LineOfSight(eye, {}, aside, {}, false, 1 << kDovoLayer), &aside)
        << "an ignored layer";
    // With no collider the line hits nothing on its way, and being active is then enough to be
    // seen.
    engine::SceneObject& ghost = engine::SceneObject::Create("Ghost");
    ghost.transform().SetPosition({0.0f, 0.0f, 8.0f});
    EXPECT_EQ(AIUtility::WithinSight(eye, {}, 240.0f, 100.0f, ghost, {}, 0), &ghost) << "no collider, active";
    ghost.SetActive(false);
    EXPECT_EQ(AIUtility::WithinSight(eye, {}, 240.0f, 100.0f, ghost, {}, 0), nullptr);
    engine::DestroyImmediate(blocker);
}

TEST_F(SharkSensesTest, TheProbeDivesOnlyWhenTheRaftItHitsIsWithin10UnitsOfTheShark) {
    Torvane::AI::SharkSearchObstacle& probe = *shark._obstacleOccluder;
    // The probe is put at the raft's height. The depth depends on the shark's distance from the
    // raft, not the probe's: with the raft at z 12, a shark at z 3 is 9 units off along z and
    // dives to -1, while one at z 1 is 11 off and keeps -0.13. An obstacle is reported in both
    // cases.
    probe.transform().SetPositionAndRotation({0.0f, 1.0f, 0.0f}, engine::kIdentityRotation);
    struct Case {
        float sharkZ;
        bool dives;
    };
    engine::SceneObject& raft = Body("Raft", {0.0f, 1.0f, 12.0f}, kDovoLayer);
    for (const Case& c : {Case{3.0f, true}, Case{1.0f, false}}) {
        bool hasObstacle = false;
        const engine::Vector3 goal = probe.GetNewDeep({0.0f, -0.5f, c.sharkZ}, hasObstacle);
        EXPECT_TRUE(hasObstacle);
        EXPECT_FLOAT_EQ(goal.y, c.dives ? -1.0f : -0.13f) << c.sharkZ;
        EXPECT_FLOAT_EQ(goal.z, c.sharkZ);
    }
    engine::DestroyImmediate(raft);
    // Starts as true to show that the call clears the flag when nothing is hit.
    bool hasObstacle = true;
    EXPECT_FLOAT_EQ(probe.GetNewDeep({0.0f, -0.5f, 3.0f}, hasObstacle).y, -0.13f);
    EXPECT_FALSE(hasObstacle);
}

TEST_F(SharkSensesTest, BiteParticlesShowOnlyWithEveryParticleAndHideAnyway) {
    Torvane::AI::SharkParticles& particles = *shark.sharkParticles;
    struct Case {
        ParticlesType setting;
        SharkParticlesMode mode;
        bool splash, scraps;
    };
    for (const Case& c : {Case{ParticlesType::All, SharkParticlesMode::All, true, true},
                          Case{ParticlesType::All, SharkParticlesMode::WaterSplash, true, false},
                          Case{ParticlesType::All, SharkParticlesMode::WoodScraps, false, true},
                          Case{ParticlesType::Small, SharkParticlesMode::All, false, false}}) {
        // The setting is changed after the shark was made, and Show follows the value it finds at
        // the call.
        world_->settings().model().particles = c.setting;
        particles.Show(c.mode);
        EXPECT_EQ(particles.waterSplash->activeSelf(), c.splash);
        EXPECT_EQ(particles.woodScraps->activeSelf(), c.scraps);
        // Hiding after each row also resets the objects, so scraps left from the first row cannot
        // show up in the second, which expects the splash alone.
        particles.Hide();
        EXPECT_FALSE(particles.waterSplash->activeSelf() || particles.woodScraps->activeSelf());
    }
}

TEST_F(SharkSensesTest, OutsideTheEventsOnlyTheNormalLookIsTakenUnforced) {
    Torvane::AI::SharkView& view = *shark.SharkView;
    view.SetZombieForce();
    // The second argument is the force flag. Without it a look outside its event is refused and
    // the present one stays.
    view.SetSharkType(SharkViewType::Christmas, false);
    EXPECT_EQ(view.sharkViewType, SharkViewType::Zombie) << "no Christmas outside its event";
    view.SetNormalSharkForce();
    view.SetSharkType(SharkViewType::Zombie, false);
    EXPECT_EQ(view.sharkViewType, SharkViewType::Normal) << "no zombie outside Halloween";
    view.SetChristmasSharkForce();
    EXPECT_TRUE(view.christmasSharkHat->activeSelf());
    EXPECT_EQ(view.sharkRenderer->sharedMaterial(), view.christmasSharkMaterial);
    int normal = 0;
    for (int roll = 0; roll < 200; ++roll) {
        // Starting each toss from the zombie look means that a normal look afterwards came from
        // OnResurect.
        view.SetZombieForce();
        view.OnResurect();
        normal += view.sharkViewType == SharkViewType::Normal ? 1 : 0;
        ASSERT_NE(view.sharkViewType, SharkViewType::Christmas);
    }
    // With 200 even tosses the mean is 100 and the standard deviation about 7, so the limits lie
    // more than five deviations away and chance hardly ever breaks them.
    EXPECT_GT(normal, 60) << "half of the tosses give the normal look";
    EXPECT_LT(normal, 140) << "the other half keep the look";
    // The hat was put on before the loop, so this shows that later looks take it off.
    EXPECT_FALSE(view.christmasSharkHat->activeSelf());
}

}  // namespace
}  // namespace shark_test
