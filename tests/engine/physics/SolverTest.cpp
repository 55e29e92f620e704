#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Simulation.hpp"
#include "tests/engine/physics/PhysicsTestSupport.hpp"

using engine::Rigidbody;
using engine::Vector3;

namespace {

class Solver : public physics_testing::PhysicsTest {
protected:
    engine::SolverSettings& settings() { return engine::PhysicsWorld::Current().simulation().settings(); }
    void Floor() { Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody& BoxBody(const Vector3& position, const Vector3& size = Vector3(1.0f)) {
        return Box("body", position, size).gameObject().AddComponent<Rigidbody>();
    }
};

struct SlideCase {
    float friction;
    float speedAfterASecond;  // of a box launched at 3 m/s along the floor
    float tolerance;
};

void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << "friction " << c.friction;
}

class Sliding : public Solver, public testing::WithParamInterface<SlideCase> {};

TEST_P(Sliding, FrictionSettingDecidesHowFarABoxSlides) {
    settings().friction = GetParam().friction;
    Floor();
    Rigidbody& body = BoxBody({0, 0.5f, 0});
    app().Step(5);
    body.SetVelocity({3, 0, 0});
    app().StepSeconds(1.0f);
    EXPECT_NEAR(body.velocity().x, GetParam().speedAfterASecond, GetParam().tolerance);
}

// Coulomb friction slows the box by friction × g until it stops.
INSTANTIATE_TEST_SUITE_P(Table, Sliding,
                         testing::Values(SlideCase{0.0f, 3.0f, 0.05f}, SlideCase{0.1f, 3.0f - 0.981f, 0.1f},
                                         SlideCase{0.6f, 0.0f, 0.05f}));

// A column of slabs, each narrower than the one below, with two iterations per step: only
// impulses carried from step to step hold it up.
TEST_F(Solver, WarmStartingHoldsAColumnThatColdStartsLetSag) {
    Floor();
    settings().velocityIterations = 2;
    auto sag = [this](float warmStart) {
        settings().warmStartFraction = warmStart;
        std::vector<Rigidbody*> column;
        for (int i = 0; i < 6; ++i) {
            const float width = 1.2f - 0.15f * static_cast<float>(i);
            column.push_back(&BoxBody({0, 0.25f + 0.5f * static_cast<float>(i), 0}, {width, 0.5f, width}));
        }
        app().StepSeconds(3.0f);
        const float top = column.back()->position().y;

        for (Rigidbody* body : column) engine::DestroyImmediate(body->gameObject());
        return 2.75f - top;
    };
    const float cold = sag(0.0f), warm = sag(1.0f);
    EXPECT_LT(warm, 0.08f) << "about a centimetre per joint";
    EXPECT_GT(cold, 0.5f) << "cold starts let it sag or fall";
}

struct BadSetting {
    const char* name;
    void (*apply)(engine::SolverSettings&);
};

void PrintTo(const BadSetting& c, std::ostream* os) {
    *os << c.name;
}

class BadSettings : public Solver, public testing::WithParamInterface<BadSetting> {};

// Out-of-range tunables count as the nearest sound value: a box dropped on the floor still
// lands and rests there.
TEST_P(BadSettings, CountAsTheNearestSoundValue) {
    GetParam().apply(settings());
    Floor();
    Rigidbody& body = BoxBody({0, 1.0f, 0});
    body.SetAngularVelocity({0.5f, 0, 0.3f});
    app().StepSeconds(2.0f);
    const Vector3 p = body.position();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(p.y, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    testing::Values(
        BadSetting{"negative friction", [](engine::SolverSettings& s) { s.friction = -1.0f; }},
        BadSetting{"friction not a number", [](engine::SolverSettings& s) { s.friction = NAN; }},
        BadSetting{"warm start above 1", [](engine::SolverSettings& s) { s.warmStartFraction = 5.0f; }},
        BadSetting{"warm start not a number", [](engine::SolverSettings& s) { s.warmStartFraction = NAN; }},
        BadSetting{"correction above 1", [](engine::SolverSettings& s) { s.correctionFraction = 7.0f; }},
        BadSetting{"negative allowed penetration",
                   [](engine::SolverSettings& s) { s.allowedPenetration = -1.0f; }},
        BadSetting{"negative angular speed cap",
                   [](engine::SolverSettings& s) { s.maxAngularSpeed = -10.0f; }}));

// Records the impulse of the last collision moment it heard.
class ImpulseProbe final : public engine::Behaviour {
public:
    Vector3 impulse{0.0f};

protected:
    void OnCollisionStay(const engine::Collision& c) override { impulse = c.impulse(); }
};

// Once the carried impulses have settled, a resting box's impulse each step is its weight over
// the step.
TEST_F(Solver, ARestingBoxReportsItsWeightEachStep) {
    Floor();
    Rigidbody& body = BoxBody({0, 0.5f, 0});
    body.SetMass(3.0f);
    ImpulseProbe& probe = body.gameObject().AddComponent<ImpulseProbe>();
    app().StepSeconds(1.0f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.01f);
    EXPECT_NEAR(probe.impulse.y, 3.0f * 9.81f * 0.02f, 0.01f);
    EXPECT_NEAR(probe.impulse.x, 0.0f, 1e-3f);
    EXPECT_NEAR(probe.impulse.z, 0.0f, 1e-3f);
}

}  // namespace
