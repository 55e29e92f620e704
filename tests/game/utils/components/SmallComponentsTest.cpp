/*
 * Exercises a set of small behaviours and assets, mostly one test each: line feeding, particle
 * effects, raycast filtering, enable callbacks, gravity, drag thresholds, rotation, pooling and
 * material copies. Most tests build an object, set its public fields, advance the test app by
 * frames or seconds and read the result back. Time-based expectations depend on the frame time or
 * the seconds stepped, so changing either means working out the numbers again.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Material.hpp"
#include "game/utils/components/CustomGravity.hpp"
#include "game/utils/components/DragThreshold.hpp"
#include "game/utils/components/EnableCallbacks.hpp"
#include "game/utils/components/IgnoreUiRaycastWhenInactive.hpp"
#include "game/utils/components/InfoWindowGenerators.hpp"
#include "game/utils/components/PoolTimeDespawned.hpp"
#include "game/utils/components/RotateTransform.hpp"
#include "game/utils/components/SmallAssets.hpp"
#include "game/utils/components/z_CutoutMaskImage.hpp"
#include "game/utils/components/z_LineRenderer.hpp"
#include "game/utils/components/z_ParticleEffects.hpp"
#include "game/utils/components/z_RectTransformKeep.hpp"
#include "game/utils/components/z_TransformsToLineRenderer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class SmallComponentsTest : public testing_support::AppTest {};

TEST_F(SmallComponentsTest, TransformsFeedTheLineWithoutChangingItsPointCount) {
    auto& line = engine::SceneObject::Create("Line").AddComponent<engine::LineRenderer>();
    // Three points but just two transforms: the feeder writes the first two and must not shrink
    // the line to fit its list.
    line.SetPositionCount(3);
    auto& feeder = line.gameObject().AddComponent<z_TransformsToLineRenderer>();
    feeder.lineRenderer = &line;
    for (float x : {1.0f, 2.0f}) {
        engine::SceneObject& point = engine::SceneObject::Create("Point");
        point.transform().SetPosition({x, 0.0f, 0.0f});
        feeder.transforms.emplace_back(&point.transform());
    }
    app().Step();
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(1), engine::Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(SmallComponentsTest, ALineDataComponentTellsItsSubscribers) {
    auto& line = engine::SceneObject::Create("Line").AddComponent<z_LineRenderer>();
    EXPECT_EQ(line.color, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    int told = 0;
    // The counter is captured by reference, which holds because NotifyOnChanged calls the
    // subscriber before the test returns.
    line.onChanged.Subscribe([&told] { ++told; });
    line.NotifyOnChanged();
    EXPECT_EQ(told, 1);
}

TEST_F(SmallComponentsTest, AnEffectWithoutPlayingSystemsGoesOnItsSecondFrame) {
    // The Ref turns false when its object is destroyed, so the effect can still be tested after it
    // is gone, which a raw pointer would not allow.
    const engine::Ref<engine::SceneObject> effect = &engine::SceneObject::Create("Effect");
    effect->AddComponent<z_AutoDestroyParticleSystemAfterPlaying>();
    // With no particle system at all the effect still outlives its first frame; the next two steps
    // are enough to remove it.
    app().Step();
    EXPECT_TRUE(effect);
    app().Step(2);
    EXPECT_FALSE(effect);
}

TEST_F(SmallComponentsTest, AnEffectIsRestartedFromEmptyWhenEnabled) {
    engine::SceneObject& effect = engine::SceneObject::Create("Effect");
    auto& system = effect.AddComponent<engine::ParticleSystem>();
    // Stopped first, so that playing afterwards can be put down to the component added next.
    system.Stop();
    effect.AddComponent<z_PlayParticleSystemOnEnable>();
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(SmallComponentsTest, AnInactiveObjectRejectsEveryPointer) {
    auto& filter = engine::SceneObject::Create("Panel").AddComponent<IgnoreUiRaycastWhenInactive>();
    EXPECT_TRUE(filter.IsRaycastLocationValid({1.0f, 1.0f}, nullptr));
    // The same point is asked about before and after, so the active state alone changes the
    // answer.
    filter.gameObject().SetActive(false);
    EXPECT_FALSE(filter.IsRaycastLocationValid({1.0f, 1.0f}, nullptr));
}

TEST_F(SmallComponentsTest, CraftOutputsWithoutABlueprintPanelAreListedInOrder) {
    EXPECT_EQ(CraftingInfoWindowGenerator::craftinWOAll.front(), Torvane::ItemType::Coconut_Open);
    EXPECT_EQ(CraftingInfoWindowGenerator::craftinWOAll.back(), Torvane::ItemType::MetalSpear);
    // Comparing the number and not the name catches a shift in the enum's values as well as a
    // reordered list.
    EXPECT_EQ(static_cast<int32_t>(CraftingInfoWindowGenerator::craftinWOAll[8]), 231);
}

TEST_F(SmallComponentsTest, EnableCallbacksFireWhenSet) {
    engine::SceneObject& object = engine::SceneObject::Create("Object");
    // Shared: the calls run again when the app ends after the test.
    auto enabled = std::make_shared<int>(0);
    auto disabled = std::make_shared<int>(0);
    auto& onEnable = object.AddComponent<OnEnableCallback>();
    auto& onDisable = object.AddComponent<OnDisableCallBack>();
    // The events are created after both components were added, so an enable during AddComponent
    // isn't counted, and one off and on cycle gives exactly 1 and 1.
    onEnable.onEnable.emplace().AddCall([enabled] { ++*enabled; });
    onDisable.onDisable.emplace().AddCall([disabled] { ++*disabled; });
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(*enabled, 1);
    EXPECT_EQ(*disabled, 1);
}

TEST_F(SmallComponentsTest, CustomGravityPullsWithItsOwnScale) {
    engine::SceneObject& body = engine::SceneObject::Create("Body");
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    body.AddComponent<CustomGravity>().gravityScale = 2.0f;
    // The component switches the body's built-in gravity off; otherwise both pulls would add up.
    EXPECT_FALSE(rigidbody.useGravity());
    app().StepSeconds(1.0f);
    // 2 x 9.81 x 1 s gives 19.62 downwards. The tolerance of 0.7 is worth about 0.036 s of that
    // pull, room for a slightly different number of physics steps.
    EXPECT_NEAR(rigidbody.velocity().y, -19.62f, 0.7f);

    // Without a rigid body there is nothing to pull, and the component reports that as an error in
    // the log.
    engine::SceneObject::Create("Loose").AddComponent<CustomGravity>();
    EXPECT_TRUE(log().Contains("has no rigid body", engine::LogLevel::Error));
}

struct ThresholdCase {
    int threshold;
    float dpi;
    int expected;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing case
// in place of its raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.threshold << " at " << c.dpi << " dpi";
}
class DragThresholdCases : public testing::TestWithParam<ThresholdCase> {};
TEST_P(DragThresholdCases, ScalesByDensityUpToTen) {
    EXPECT_EQ(DragThreshold::Scaled(GetParam().threshold, GetParam().dpi), GetParam().expected);
}
// The rows fit threshold x dpi / 160 with a cap: 5 at 480 gives 15, cut to 10; 12 at 160 is cut to
// 10 too; 5 at 200 gives 6.25, stored as 6. A density of 0 leaves the threshold at 5.
INSTANTIATE_TEST_SUITE_P(Densities, DragThresholdCases,
                         testing::Values(ThresholdCase{5, 480.0f, 10}, ThresholdCase{5, 0.0f, 5},
                                         ThresholdCase{12, 160.0f, 10}, ThresholdCase{5, 200.0f, 6}));

TEST_F(SmallComponentsTest, ARotatingPartRampsUpTurnsPerFrameAndStopsAtZero) {
    // At 0.25 s a frame, an increase of 4 adds 1 to the speed per frame and a decrease of 2 takes
    // off 0.5.
    app().SetFrameDeltaTime(0.25f);
    auto& rotor = engine::SceneObject::Create("Fan").AddComponent<RotateTransform>();
    rotor.axisRotateType = AxisRotateType::Y;
    rotor.speedRotationMax = 3.0f;
    rotor.speedIncrease = 4.0f;
    rotor.speedDecrease = 2.0f;
    rotor.StartRotate();
    app().Step(3);  // 1, 2 and 3 degrees
    EXPECT_FLOAT_EQ(rotor.speedRotation, 3.0f);
    // 1 + 2 + 3 = 6: the speed is applied once per frame and not multiplied by the frame time,
    // which would give 1.5.
    EXPECT_NEAR(rotor.transform().localEulerAngles().y, 6.0f, 1e-3f);

    rotor.StopRotate();
    app().Step();
    EXPECT_FLOAT_EQ(rotor.speedRotation, 2.5f);
    // Five more frames take off 5 x 0.5 = 2.5, which lands on 0.
    app().Step(5);
    EXPECT_FLOAT_EQ(rotor.speedRotation, 0.0f);

    // The maximum also bounds the ramp at 0, so a started rotor stays still.
    rotor.speedRotationMax = 0.0f;
    rotor.StartRotate();
    app().Step();
    EXPECT_FLOAT_EQ(rotor.speedRotation, 0.0f);
}

TEST_F(SmallComponentsTest, APooledObjectGoesBackAfterItsLifetimeUnlessItsTimerIsOff) {
    // The template is registered under its name first, because the pool item below refers to it by
    // that name.
    app().templates().Register("Spark",
                               [](engine::SceneObject& root) { root.AddComponent<PoolTimeDespawned>(); });
    auto& pool = engine::SceneObject::Create("Pool").AddComponent<engine::ObjectPool>();
    pool.SetItems({{"Sparks", "Spark", 0}});
    engine::SceneObject* spark = pool.Spawn("Sparks");
    ASSERT_NE(spark, nullptr);
    app().StepSeconds(4.9f);
    EXPECT_TRUE(spark->activeSelf());
    // 4.9 s plus 0.2 s makes 5.1 s, so the return to the pool falls between the two checks.
    app().StepSeconds(0.2f);
    EXPECT_FALSE(spark->activeSelf());

    engine::SceneObject* kept = pool.Spawn("Sparks");
    // Cleared right after the spawn, before time passes; 6 s would otherwise be long enough to
    // send the object back.
    kept->GetComponent<PoolTimeDespawned>()->timerStarted = false;
    app().StepSeconds(6.0f);
    EXPECT_TRUE(kept->activeSelf());
}

TEST_F(SmallComponentsTest, AKeptTransformReturnsToItsPlaceEachFrame) {
    auto& keep = engine::SceneObject::Create("Badge").AddComponent<z_RectTransformKeep>();
    keep.position = {1.0f, 2.0f, 3.0f};
    // Moved away before the step, so the match below has to come from the component writing its
    // position back.
    keep.transform().SetPosition({9.0f, 9.0f, 9.0f});
    app().Step();
    EXPECT_EQ(keep.transform().position(), keep.position);
}

TEST_F(SmallComponentsTest, ACutoutImageDrawsWithAFreshStencilCopy) {
    engine::Material base("UI/Default");
    const auto first = z_CutoutMaskImage::GetMaterialForRendering(base);
    // Two calls have to give two materials, and the base keeps its 0, so other images drawn with
    // the base are not affected.
    const auto second = z_CutoutMaskImage::GetMaterialForRendering(base);
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    EXPECT_NE(first, second);
    EXPECT_EQ(base.GetInt("_StencilComp"), 0);
}

TEST_F(SmallComponentsTest, AGameLinkIsTheAndroidOne) {
    GameURL url;
    // The links are told apart by position alone, so the order of this list decides which one is
    // returned.
    url.urlData = {"pc", "android", "ios"};
    EXPECT_EQ(url.GetURL(), "android");
}

}  // namespace
