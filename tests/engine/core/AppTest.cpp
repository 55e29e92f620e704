/*
 * Checks that apps keep separate state and that the clock scales, steps and smooths frame time.
 * Each test builds its own App on a temporary folder and steps it by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// Reached through AppStatic, which gives each app its own copy.
struct Counter {
    int value = 0;
};

class CountsFrames : public engine::Behaviour {
protected:
    void Update() override { ++engine::AppStatic<Counter>::Get().value; }
};

TEST(AppTest, TwoAppsSteppedSideBySideKeepTheirOwnState) {
    testing_support::TempFolder folderA;
    testing_support::TempFolder folderB;
    engine::App a(testing_support::TestAppOptions(folderA.path()));
    // Objects go to the current app, and a newly built one becomes current.
    engine::SceneObject::Create("a").AddComponent<CountsFrames>();
    engine::App b(testing_support::TestAppOptions(folderB.path()));
    engine::SceneObject::Create("b1").AddComponent<CountsFrames>();
    engine::SceneObject::Create("b2").AddComponent<CountsFrames>();

    for (int i = 0; i < 3; ++i) {
        a.Step();
        b.Step();
    }
    // b stepped last, so a must be made current before its counter is read.
    a.MakeCurrent();
    EXPECT_EQ(engine::AppStatic<Counter>::Get().value, 3);
    EXPECT_EQ(a.time().frameCount(), 3);
    b.MakeCurrent();
    EXPECT_EQ(engine::AppStatic<Counter>::Get().value, 6);
    EXPECT_EQ(b.objects().size(), 2u);
}

TEST(AppTest, TimeScaleScalesFrameTimeAndFixedSteps) {
    testing_support::TempFolder folder;
    engine::App app(testing_support::TestAppOptions(folder.path()));
    app.SetFrameDeltaTime(0.1f);
    int fixedSteps = 0;
    app.physicsStep().Subscribe([&] { ++fixedSteps; });
    app.time().SetTimeScale(0.5f);
    app.Step(10);
    EXPECT_NEAR(app.time().time(), 0.5f, 1e-4f);
    EXPECT_NEAR(app.time().unscaledTime(), 1.0f, 1e-4f);
    // Ten frames of 0.1 s at half scale make 0.5 s, which holds 25 fixed steps of 0.02 s. At scale
    // 0 none are added, though real time runs on to 2 s.
    EXPECT_EQ(fixedSteps, 25);
    app.time().SetTimeScale(0.0f);
    app.Step(10);
    EXPECT_EQ(fixedSteps, 25);
    EXPECT_NEAR(app.time().realtimeSinceStartup(), 2.0f, 1e-4f);
}

TEST(AppTest, TheSmoothedFrameTimeStartsAtTheFirstFrameAndFollowsChangesGradually) {
    testing_support::TempFolder folder;
    engine::App app(testing_support::TestAppOptions(folder.path()));
    app.SetFrameDeltaTime(0.1f);
    app.Step();
    // The first frame's time is taken whole, not blended up from 0.
    EXPECT_FLOAT_EQ(app.time().smoothDeltaTime(), 0.1f);
    app.time().SetTimeScale(0.5f);
    app.Step();
    const float afterOne = app.time().smoothDeltaTime();
    EXPECT_LT(afterOne, 0.1f);
    EXPECT_GT(afterOne, 0.05f);
    app.Step(60);
    EXPECT_NEAR(app.time().smoothDeltaTime(), 0.05f, 1e-4f);
}

}  // namespace
