#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/utils/members/z_ComponentTypes.hpp"
#include "game/utils/members/z_MemberTable.hpp"
#include "game/utils/movers/z_FieldDrivers.hpp"
#include "game/utils/movers/z_FollowMovers.hpp"
#include "game/utils/movers/z_Placers.hpp"
#include "game/utils/movers/z_Swingers.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::SceneObject;
using engine::Vector3;

class MoversTest : public testing_support::AppTest {
protected:
    MoversTest() { app().SetFrameDeltaTime(0.1f); }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

TEST_F(MoversTest, PingPongDefaultsReachOneAlongTheirOwnForwardAndComeBack) {
    SceneObject& object = SceneObject::Create("Door");
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    object.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    object.AddComponent<z_PingPongMove>();
    app().Step(5);
    ExpectNear(object.transform().position(), {1.5f, 2.0f, 3.0f});
    app().Step(5);
    ExpectNear(object.transform().position(), {2.0f, 2.0f, 3.0f});
    app().Step(10);
    ExpectNear(object.transform().position(), {1.0f, 2.0f, 3.0f});
}

TEST_F(MoversTest, PingPongRotationReachesItsOffsetAtTheTop) {
    SceneObject& object = SceneObject::Create("Gate");
    object.AddComponent<z_PingPongRotate>();
    app().Step(10);
    EXPECT_NEAR(object.transform().eulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(MoversTest, RotatorAndPendulumDefaults) {
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.AddComponent<z_Rotator>();
    SceneObject& bell = SceneObject::Create("Bell");
    bell.AddComponent<z_Pendulum>();
    std::vector<float> swings;
    for (int i = 0; i < 4; ++i) {
        app().Step(2);
        const float x = bell.transform().localEulerAngles().x;
        swings.push_back(x > 180.0f ? x - 360.0f : x);
    }
    EXPECT_NEAR(wheel.transform().eulerAngles().y, 144.0f, 1e-2f);
    // sin(2 pi t) at t 0.2, 0.4, 0.6, 0.8 seconds, times 20 degrees.
    EXPECT_NEAR(swings[0], 19.02f, 0.05f);
    EXPECT_NEAR(swings[1], 11.76f, 0.05f);
    EXPECT_NEAR(swings[2], -11.76f, 0.05f);
    EXPECT_NEAR(swings[3], -19.02f, 0.05f);
}

TEST_F(MoversTest, GroundingMovesToTheSetHeightOrOnlyLogs) {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    SceneObject& crate = SceneObject::Create("Crate");
    crate.transform().SetPosition({0.0f, 4.0f, 0.0f});
    auto& grounder = crate.AddComponent<z_Grounder>();
    app().Step();
    grounder.Ground();
    EXPECT_FLOAT_EQ(grounder.distanceToGround(), 4.0f);
    ExpectNear(crate.transform().position(), {0.0f, 1.5f, 0.0f});

    crate.transform().SetPosition({100.0f, 4.0f, 0.0f});
    grounder.Ground();
    EXPECT_FLOAT_EQ(grounder.distanceToGround(), -1.0f);
    ExpectNear(crate.transform().position(), {100.0f, 4.0f, 0.0f});
    EXPECT_TRUE(log().Contains("Can not find ground"));
}

class CopyPositionTest : public MoversTest {
protected:
    CopyPositionTest() {
        follower.SetActive(false);
        copy = &follower.AddComponent<z_CopyPositionAndRotation>();
        copy->source = &leader.transform();
    }
    SceneObject& leader = SceneObject::Create("Leader");
    SceneObject& follower = SceneObject::Create("Follower");
    z_CopyPositionAndRotation* copy = nullptr;
};

TEST_F(CopyPositionTest, TilesMoveByWholeTilesToTrailTheSource) {
    copy->tileMovement = true;
    copy->tileSize = {10.0f, 10.0f, 10.0f};
    copy->posY = copy->posZ = false;
    follower.SetActive(true);
    struct Case {
        float source;
        float expected;
    };
    for (const Case& c : {Case{25.0f, 20.0f}, Case{29.0f, 20.0f}, Case{20.0f, 20.0f}, Case{31.0f, 30.0f},
                          Case{19.0f, 10.0f}}) {
        leader.transform().SetPosition({c.source, 0.0f, 0.0f});
        app().Step();
        EXPECT_FLOAT_EQ(follower.transform().position().x, c.expected) << "source at " << c.source;
    }
}

TEST_F(CopyPositionTest, AZeroTileKeepsThatAxisWithOneWarning) {
    copy->tileMovement = true;
    copy->tileSize = {0.0f, 10.0f, 10.0f};
    follower.SetActive(true);
    leader.transform().SetPosition({25.0f, 25.0f, 0.0f});
    app().Step(3);
    ExpectNear(follower.transform().position(), {0.0f, 20.0f, 0.0f});
    int warnings = 0;
    for (const engine::LogEntry& entry : log().captured())
        if (entry.message.find("tile size of 0") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CopyPositionTest, AnAxisNotCopiedKeepsItsValueDespiteTheOffset) {
    follower.transform().SetPosition({1.0f, 5.0f, 0.0f});
    copy->posY = false;
    copy->setMoveOffsetOnStart = false;
    copy->moveOffset = {1.0f, 3.0f, 0.0f};
    leader.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    copy->rotationOffset = {0.0f, 10.0f, 0.0f};
    copy->setRotationOffsetOnStart = false;
    follower.SetActive(true);
    for (float x : {2.0f, 4.0f}) {
        leader.transform().SetPosition({x, 0.0f, 0.0f});
        app().Step();
        ExpectNear(follower.transform().position(), {x + 1.0f, 5.0f, 0.0f});
    }
    EXPECT_NEAR(follower.transform().eulerAngles().y, 40.0f, 1e-3f);
}

TEST_F(CopyPositionTest, AMissingSourceIsFoundByTag) {
    copy->source = {};
    copy->findByTag = "Player";
    follower.SetActive(true);
    app().Step();
    leader.SetTag("Player");
    leader.transform().SetPosition({3.0f, 0.0f, 0.0f});
    app().Step();
    EXPECT_EQ(copy->source.get(), &leader.transform());
    ExpectNear(follower.transform().position(), {3.0f, 0.0f, 0.0f});
}

TEST_F(MoversTest, FollowingStopsAtTheTarget) {
    SceneObject& target = SceneObject::Create("Target");
    target.transform().SetPosition({0.25f, 0.0f, 0.0f});
    SceneObject& follower = SceneObject::Create("Follower");
    follower.AddComponent<z_FollowPosition>().target = &target.transform();
    app().Step();
    ExpectNear(follower.transform().position(), {0.1f, 0.0f, 0.0f});
    app().Step(3);
    ExpectNear(follower.transform().position(), {0.25f, 0.0f, 0.0f});
}

TEST_F(MoversTest, KeepRotationWaitsForPlayUnlessMadeForTheEditor) {
    app().application().isPlaying = false;
    SceneObject& object = SceneObject::Create("Mast");
    object.AddComponent<z_KeepRotation>().angles = {0.0f, 45.0f, 0.0f};
    app().Step();
    EXPECT_NEAR(object.transform().eulerAngles().y, 0.0f, 1e-3f);
    object.GetComponent<z_KeepRotation>()->inEditor = true;
    app().Step();
    EXPECT_NEAR(object.transform().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(MoversTest, ParentsScaleAndRandomPlacement) {
    SceneObject& holder = SceneObject::Create("Holder");
    holder.transform().SetPosition({5.0f, 0.0f, 0.0f});
    holder.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject& child = SceneObject::Create("Child");
    child.SetActive(false);
    child.transform().SetPosition({1.0f, 0.0f, 0.0f});
    child.AddComponent<z_SetParentOnAwake>().parent = &holder.transform();
    auto& scale = child.AddComponent<z_SetScale>();
    scale.scale = {4.0f, 4.0f, 4.0f};
    scale.local = false;
    scale.lateUpdate = true;
    auto& place = child.AddComponent<z_RandomPositionOnEnable>();
    place.min = {-1.0f, 2.0f, 3.0f};
    place.max = {1.0f, 2.0f, 3.0f};
    child.SetActive(true);
    EXPECT_EQ(child.transform().parent(), &holder.transform());
    const Vector3 placed = child.transform().position();
    EXPECT_GE(placed.x, -1.0f);
    EXPECT_LE(placed.x, 1.0f);
    EXPECT_FLOAT_EQ(placed.y, 2.0f);
    app().Step();
    ExpectNear(child.transform().lossyScale(), {4.0f, 4.0f, 4.0f});
}

TEST_F(MoversTest, TimeDrivenTurnsAndHeights) {
    SceneObject& fan = SceneObject::Create("Fan");
    fan.transform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    auto& rotator = fan.AddComponent<z_Rotator2>();
    rotator.speed = {0.0f, 20.0f, 0.0f};
    rotator.offset = {0.0f, 5.0f, 0.0f};
    SceneObject& float_ = SceneObject::Create("Float");
    float_.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto& height = float_.AddComponent<z_PositionYOverTime>();
    height.curve.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f);
    app().Step();
    const float startHeight = float_.transform().localPosition().y;
    EXPECT_GE(startHeight, 2.0f);
    EXPECT_LT(startHeight, 2.5f) << "the curve starts at the object's own height";
    app().Step(4);
    EXPECT_NEAR(fan.transform().localEulerAngles().y, 10.0f + 20.0f * 0.5f + 5.0f, 1e-2f);
    ExpectNear(float_.transform().localPosition(), {1.0f, startHeight + 4.0f * 0.4f, 3.0f});
}

TEST_F(MoversTest, RandomAnglesStayInTheirRangesAndBodiesTurnThroughPhysics) {
    SceneObject& shell = SceneObject::Create("Shell");
    shell.SetActive(false);
    auto& random = shell.AddComponent<z_RandomRotationOnEnable>();
    random.x = {10.0f, 10.0f};
    random.y = {40.0f, 50.0f};
    shell.SetActive(true);
    const Vector3 angles = shell.transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_GE(angles.y, 40.0f - 1e-3f);
    EXPECT_LE(angles.y, 50.0f + 1e-3f);

    SceneObject& raft = SceneObject::Create("Raft");
    raft.SetActive(false);
    auto& body = raft.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    raft.AddComponent<z_Rotator>();
    raft.SetActive(true);
    app().Step(5);
    EXPECT_NEAR(raft.transform().eulerAngles().y, 72.0f, 1.0f)
        << "moved by the body, one frame behind at most";
    EXPECT_GT(raft.transform().eulerAngles().y, 50.0f);
}

TEST_F(MoversTest, MoversWithoutTheirPartsFailEveryFrame) {
    SceneObject::Create("Walker").AddComponent<z_CharacterControllerMover>();
    SceneObject::Create("Chaser").AddComponent<z_FollowPosition>();
    app().Step(2);
    int errors = 0;
    for (const engine::LogEntry& entry : log().captured())
        if (entry.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 4);
}

// A component type with published fields, registered by name.
class Lamp : public engine::Behaviour, public i_PublishesMembers {
public:
    float brightness = 0.0f;
    int32_t level = 0;
    bool on = false;
    std::string label;

    static const z_MemberTable& Members() {
        static const z_MemberTable table = [] {
            z_MemberTable t("Kestrix.Utils.Lamp");
            t.Field("brightness", &Lamp::brightness).Field("level", &Lamp::level).Field("on", &Lamp::on);
            t.Field("label", &Lamp::label);
            return t;
        }();
        return table;
    }
    const z_MemberTable& PublishedMembers() const override { return Members(); }
};

class FieldDriversTest : public MoversTest {
protected:
    FieldDriversTest() { z_ComponentTypes::Register<Lamp>("Kestrix.Utils.Lamp", "Assembly-CSharp"); }
    z_FieldValueAnimator& Animator(const std::string& field, float value) {
        auto& animator = SceneObject::Create("Animator").AddComponent<z_FieldValueAnimator>();
        animator.fieldName = field;
        animator.curve.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, value);
        animator.targets.emplace_back(&lamp);
        return animator;
    }
    Lamp& lamp = SceneObject::Create("Lamp").AddComponent<Lamp>();
};

TEST_F(FieldDriversTest, AnimatedFieldsTakeTheCurveInTheirOwnType) {
    Animator("level", 2.9f);
    app().Step();
    EXPECT_EQ(lamp.level, 2);
    Animator("level", -0.5f);
    app().Step();
    EXPECT_EQ(lamp.level, 0);
    Animator("on", 0.6f);
    Animator("brightness", 0.25f);
    app().Step();
    EXPECT_TRUE(lamp.on);
    EXPECT_FLOAT_EQ(lamp.brightness, 0.25f);
}

TEST_F(FieldDriversTest, AnimatingFailsEveryFrameWithoutATargetOrASupportedField) {
    Animator("label", 1.0f);
    app().Step();
    EXPECT_TRUE(log().Contains("Type not supported", engine::LogLevel::Error));
    Animator("missing", 1.0f);
    Animator("level", 1.0f).targets.clear();
    log().ClearCapture();
    app().Step(2);
    int errors = 0;
    for (const engine::LogEntry& entry : log().captured())
        if (entry.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 6) << "three animators failing on both frames";
}

TEST_F(FieldDriversTest, SetFieldValueCountsOnlyComponentsWithTheField) {
    SceneObject& root = SceneObject::Create("Root");
    auto& first = root.AddComponent<Lamp>();
    SceneObject& a = SceneObject::Create("A", &root.transform());
    auto& second = a.AddComponent<Lamp>();
    SceneObject& hidden = SceneObject::Create("Hidden", &root.transform());
    auto& skipped = hidden.AddComponent<Lamp>();
    hidden.SetActive(false);
    SceneObject& b = SceneObject::Create("B", &a.transform());
    auto& third = b.AddComponent<Lamp>();
    auto& setter = root.AddComponent<z_SetFieldValue>();
    setter.componentTypeName = "Kestrix.Utils.Lamp";
    setter.fieldName = "brightness";
    setter.value = 1.0f;
    setter.valueMultiplyIndex = 0.5f;
    setter.Set();
    EXPECT_FLOAT_EQ(first.brightness, 1.0f);
    EXPECT_FLOAT_EQ(second.brightness, 1.5f);
    EXPECT_FLOAT_EQ(third.brightness, 2.0f);
    EXPECT_FLOAT_EQ(skipped.brightness, 0.0f);

    setter.fieldName = "level";
    EXPECT_THROW(setter.Set(), std::invalid_argument);
    setter.componentTypeName = "Kestrix.Utils.Nothing";
    EXPECT_THROW(setter.Set(), std::invalid_argument);
}

}  // namespace
