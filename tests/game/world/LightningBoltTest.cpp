/*
 * Checks the two visible parts of a thunderstorm: the jagged line of a bolt and the flash that
 * fades and returns to the object pool. The bolt tests prepare a line renderer on an inactive
 * object and then either activate it and watch frame by frame or ask for a trajectory directly.
 * The flash test registers a template, spawns it through the pool and reads the fade from the
 * material they share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Material.hpp"
#include "game/world/sky/ThunderFlash.hpp"
#include "game/world/sky/g51_lightning.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

constexpr float kFrame = 0.025f;

class LightningBoltTest : public testing_support::AppTest {
protected:
    LightningBoltTest() { app().SetFrameDeltaTime(kFrame); }

    g51_lightning& Bolt(int32_t points) {
        engine::SceneObject& object = engine::SceneObject::Create("Bolt");
        // The object stays inactive while its fields are filled, so the bolt first runs when a
        // test activates it, with its line and settings in place.
        object.SetActive(false);
        auto& bolt = object.AddComponent<g51_lightning>();
        bolt.line = &object.AddComponent<engine::LineRenderer>();
        bolt.line->SetPositionCount(points);
        bolt.hsegment = engine::Vector2{1.0f, 2.0f};
        bolt.noizeForce = 0.5f;
        return bolt;
    }
};

TEST_F(LightningBoltTest, FiveFlickersDrawWithGrowingWidthsAndTheBoltHidesAtFullWidth) {
    g51_lightning& bolt = Bolt(9);
    std::vector<float> widths;
    // Taken before activation, so the first drawn shape already counts as a change.
    std::vector<engine::Vector3> last = bolt.line->GetPositions();
    bolt.gameObject().SetActive(true);
    for (int frame = 0; frame < 10 && bolt.line->enabled(); ++frame) {
        // A width is noted just when the points have changed, which counts redraws and not frames.
        // The limit of 10 frames ends the loop if the bolt never hides.
        if (bolt.line->GetPositions() != last) widths.push_back(bolt.line->widthMultiplier());
        last = bolt.line->GetPositions();
        app().Step();
    }
    EXPECT_EQ(widths, (std::vector<float>{1.0f, 0.0f, 0.2f, 0.4f, 0.6f}));
    EXPECT_FALSE(bolt.line->enabled());
    EXPECT_FLOAT_EQ(bolt.line->widthMultiplier(), 1.0f);
}

// The points are random, so the test checks relations between neighbours. At factor 0 each inner
// even point lies midway between its neighbours; at factor 1 the inner odd points do.
TEST_F(LightningBoltTest, TheSmoothFactorDecidesHowMuchJagAnInnerPointKeeps) {
    g51_lightning& bolt = Bolt(9);
    for (const float smooth : {0.0f, 1.0f}) {
        bolt.smoothFactor = smooth;
        const std::vector<engine::Vector3> points = bolt.Trajectory(9);
        ASSERT_EQ(points.size(), 9u);
        EXPECT_EQ(points[0], engine::Vector3{0.0f});
        for (size_t k = 1; k < points.size(); ++k) EXPECT_GT(points[k].y, points[k - 1].y - 1e-5f) << k;
        for (size_t k = 2; k + 1 < points.size(); k += 2) {
            const engine::Vector3 middle = (points[k - 1] + points[k + 1]) * 0.5f;
            const float off = glm::length(points[k] - middle);
            if (smooth == 0.0f) {
                EXPECT_NEAR(off, 0.0f, 1e-5f) << k;
            }
        }
        for (size_t k = 1; k + 1 < points.size(); k += 2)
            if (smooth == 1.0f) {
                const engine::Vector3 middle = (points[k - 1] + points[k + 1]) * 0.5f;
                EXPECT_NEAR(glm::length(points[k] - middle), 0.0f, 1e-5f) << "odd points halve their segment";
            }
    }
    // Four points have the indices 0 to 3, so point 3 is odd and has no right neighbour to halve a
    // segment with.
    const std::vector<engine::Vector3> even = bolt.Trajectory(4);
    EXPECT_EQ(even[3], even[2]) << "a last odd point copies the one before";
}

TEST_F(LightningBoltTest, AFlashFadesAlongItsCurveAndGoesBackToThePool) {
    app().SetFrameDeltaTime(0.1f);
    auto material = std::make_shared<engine::Material>("Standard");
    app().templates().Register("Flash", [material](engine::SceneObject& root) {
        auto& flash = root.AddComponent<ThunderFlash>();
        flash.MeshRenderer = &root.AddComponent<engine::MeshRenderer>();
        // The material is shared and not copied for the renderer, so the test can read the faded
        // value from its own pointer.
        flash.MeshRenderer->SetSharedMaterial(material);
        flash.curveEffect = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // Equal bounds take the chance out of the lifetime. With 0.1 s frames the share left after
        // one frame is 0.3 / 0.4 = 0.75, and the linear curve passes it on unchanged.
        flash.minTimeAlive = flash.maxTimeAlive = 0.4f;
    });
    engine::SceneObject::Create("PoolObject").AddComponent<engine::ObjectPool>().Initialize();
    engine::SceneObject* flash =
        engine::ObjectPool::Instance()->SpawnTemplate("Flash", {.position = engine::Vector3{5.0f}});
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->transform().localPosition(), engine::Vector3{0.0f});
    std::vector<float> samples;
    for (int frame = 0; frame < 3; ++frame) {
        app().Step();
        samples.push_back(material->GetFloat("_Multiplier"));
    }
    EXPECT_TRUE(flash->activeSelf());
    // Five frames make 0.5 s, past the 0.4 s lifetime even with rounding.
    app().Step(2);
    EXPECT_NEAR(samples[0], 0.75f, 1e-4f);
    EXPECT_NEAR(samples[1], 0.5f, 1e-4f);
    EXPECT_NEAR(samples[2], 0.25f, 1e-4f);
    EXPECT_FALSE(flash->activeSelf()) << "back in the pool once its time ran out";
}

}  // namespace
}  // namespace world_test
