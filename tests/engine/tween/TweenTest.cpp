/*
 * Checks tweens, sequences, paths and easing curves against positions worked out by hand. Most
 * tests start a tween on the fixture's transform, advance the app by a number of frames, and
 * compare the position with elapsed time times speed. The linear ease is set wherever an
 * intermediate value is compared, since that keeps the arithmetic simple. Other tests cover lookup
 * by id or target, pausing, killing and the loss of the target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/tween/Path.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Tween;
using engine::Vector3;

class TweenTest : public testing_support::AppTest {
protected:
    // Frames of 0.1 s make ten steps one second. The tests rely on the new object starting at the
    // origin, because many set no position first.
    TweenTest() {
        app().SetFrameDeltaTime(0.1f);
        transform_ = &engine::SceneObject::Create("moved").transform();
    }
    engine::Transform& transform() { return *transform_; }

private:
    engine::Transform* transform_;
};

TEST_F(TweenTest, ValuesStartWhenTheTweenStartsAndFollowTheEase) {
    transform().SetPosition({1.0f, 0.0f, 0.0f});
    Tween tween = engine::DOMoveX(transform(), 3.0f, 1.0f);
    tween.SetEase(engine::Ease::Linear).SetDelay(0.5f);
    transform().SetPosition({2.0f, 0.0f, 0.0f});  // before the start: the start value is read later
    // Five frames use up the 0.5 s delay, so x is still 2. Five more are half of the 1 s move from
    // 2 to 3, giving 2.5. Had the start been read at creation, the midpoint would be 2.0.
    app().Step(5);
    EXPECT_FLOAT_EQ(transform().position().x, 2.0f);
    app().Step(5);
    EXPECT_NEAR(transform().position().x, 2.5f, 1e-5f);
    app().Step(5);
    EXPECT_FLOAT_EQ(transform().position().x, 3.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, YoyoLoopsComeBackAndIncrementalLoopsMoveOn) {
    Tween yoyo = engine::DOMoveX(transform(), 1.0f, 0.5f);
    yoyo.SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
    engine::Transform& other = engine::SceneObject::Create("other").transform();
    engine::DOMoveX(other, 1.0f, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(3, engine::LoopType::Incremental);
    // After 0.7 s both tweens are 0.2 s into their second 0.5 s loop, which is 0.4 of it. The yoyo
    // runs back from 1 to 0.6, and the incremental one goes on from 1 to 1.4.
    app().Step(7);
    EXPECT_NEAR(transform().position().x, 0.6f, 1e-5f);
    EXPECT_NEAR(other.position().x, 1.4f, 1e-5f);
    // At 1.7 s both are over: two yoyo loops end back at 0, and three incremental loops of one
    // unit end at 3.
    app().Step(10);
    EXPECT_FLOAT_EQ(transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(other.position().x, 3.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortestWay) {
    transform().SetRotation(engine::Euler(0.0f, 350.0f, 0.0f));
    Tween tween = engine::DORotate(transform(), {0.0f, 10.0f, 0.0f}, 1.0f);
    tween.SetEase(engine::Ease::Linear);
    // Half the time covers half of the 20 degrees from 350 over 0 to 10, which is 0. The long way
    // round would be at 180 here.
    app().Step(5);
    EXPECT_NEAR(engine::Angle(transform().rotation(), engine::Euler(0.0f, 0.0f, 0.0f)), 0.0f, 1e-2f);
}

TEST_F(TweenTest, PhysicsStepTweensAdvanceOnlyInFixedSteps) {
    // Fixed steps of 0.02 s: five per 0.1 s frame.
    Tween tween = engine::DOMoveY(transform(), 1.0f, 1.0f);
    tween.SetEase(engine::Ease::Linear).SetUpdate(engine::UpdateType::Fixed);
    std::vector<bool> inFixedStep;
    // The callback records whether it was called inside a fixed step. Two frames of five steps
    // must give ten entries, none of them false.
    tween.OnUpdate([&] { inFixedStep.push_back(app().time().inFixedTimeStep()); });
    app().Step(2);
    EXPECT_NEAR(transform().position().y, 0.2f, 1e-4f);
    EXPECT_EQ(inFixedStep.size(), 10u);
    EXPECT_EQ(std::count(inFixedStep.begin(), inFixedStep.end(), false), 0);

    // With the time scale at zero no fixed steps advance the tween, so y stays where it was.
    app().time().SetTimeScale(0.0f);
    app().Step(3);
    EXPECT_NEAR(transform().position().y, 0.2f, 1e-4f);
}

TEST_F(TweenTest, ASpeedBasedTweenChangedWhileRunningKeepsItsSpeed) {
    auto move = engine::DOMoveY(transform(), 10.0f, 2.0f);
    // When speed-based, the 2.0 given as duration is read as units per second, so 10 units take 5
    // s. Auto-kill is off so that the handle can still be queried after completion.
    move.SetEase(engine::Ease::Linear).SetSpeedBased().SetAutoKill(false);
    app().Step(5);  // 1 unit at 2 units per second
    EXPECT_NEAR(transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(move.Duration(), 5.0f, 1e-4f);

    // The new run starts from the current y of 1: one unit at speed 2 takes 0.5 s. Three frames
    // later y is 1 + 0.3 * 2 = 1.6, and two more reach the end.
    move.ChangeEndValue(2.0f);
    EXPECT_NEAR(move.Duration(), 0.5f, 1e-4f);
    app().Step(3);
    EXPECT_NEAR(transform().position().y, 1.6f, 1e-4f);
    app().Step(2);
    EXPECT_FLOAT_EQ(transform().position().y, 2.0f);
    EXPECT_TRUE(move.IsComplete());
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    app().time().SetTimeScale(0.0f);
    // Passing true selects unscaled time, so two frames still cover 0.2 s of 0.5 s, or 0.4 of the
    // way.
    engine::DOMoveX(transform(), 1.0f, 0.5f).SetEase(engine::Ease::Linear).SetUpdate(true);
    app().Step(2);
    EXPECT_NEAR(transform().position().x, 0.4f, 1e-5f);
}

TEST_F(TweenTest, KillByIdOrTargetPauseAndPlayAll) {
    engine::Transform& other = engine::SceneObject::Create("other").transform();
    Tween byId = engine::DOMoveX(transform(), 1.0f, 1.0f);
    byId.SetId("move");
    Tween byTarget = engine::DOMoveX(other, 1.0f, 1.0f);

    EXPECT_TRUE(engine::Tweens::IsTweening("move"));
    EXPECT_TRUE(engine::Tweens::IsTweening(other));
    engine::Tweens::PauseAll();
    EXPECT_TRUE(engine::Tweens::IsTweening(other));
    // A paused tween still counts as existing; the true argument narrows the question to tweens
    // that are playing.
    EXPECT_FALSE(engine::Tweens::IsTweening(other, true));
    app().Step(3);
    EXPECT_FLOAT_EQ(other.position().x, 0.0f);
    engine::Tweens::PlayAll();
    app().Step(1);
    EXPECT_GT(other.position().x, 0.0f);

    // Kill returns how many tweens it removed. The id matches just the first tween, leaving the
    // one on the other object running.
    EXPECT_EQ(engine::Tweens::Kill("move"), 1);
    EXPECT_FALSE(byId.IsActive());
    // Here true means complete first, so x jumps to the end value before the tween goes.
    EXPECT_EQ(engine::Tweens::Kill(other, true), 1);
    EXPECT_FLOAT_EQ(other.position().x, 1.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(other));
}

TEST_F(TweenTest, ATweenStopsSilentlyWhenItsTargetIsDestroyed) {
    int completions = 0;
    // Both callbacks raise the same counter, so a final zero proves that neither completion nor
    // kill was reported.
    engine::DOMoveX(transform(), 1.0f, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] {
        ++completions;
    });
    app().Step();
    engine::DestroyImmediate(transform().gameObject());
    app().Step(20);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, SequenceRunsItsItemsInTimeOrderEvenWhenOneFrameStepsPastThem) {
    std::vector<std::string> calls;
    engine::Sequence sequence;
    sequence.SetId("sequence");
    // The timeline is: start at 0, interval up to 0.25, a callback there, the move from 0.25 to
    // 0.75, and the end callback at 0.75. The inserted callback sits at 0.1 and adds no length,
    // hence the duration of 0.75.
    sequence.AppendCallback([&] { calls.push_back("start"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(engine::DOMoveX(transform(), 2.0f, 0.5f).SetEase(engine::Ease::Linear))
        .InsertCallback(0.1f, [&] { calls.push_back("inserted"); })
        .AppendCallback([&] { calls.push_back("end"); });
    sequence.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);

    app().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "inserted"}));
    // Now at 0.5 s, the move is 0.25 s into its 0.5 s, so x is halfway to 2.
    app().Step(4);
    EXPECT_NEAR(transform().position().x, 1.0f, 1e-4f);
    // One long frame jumps past the end at 0.75. The remaining callback and the completion must
    // still run once, in order, and the move must land exactly on 2.
    app().SetFrameDeltaTime(1.0f);
    app().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "inserted", "after interval", "end", "complete"}));
    EXPECT_FLOAT_EQ(transform().position().x, 2.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening("sequence"));
}

TEST_F(TweenTest, KillingASequenceByIdStopsItsCallbacks) {
    int calls = 0;
    engine::Sequence sequence;
    sequence.SetId("PlaceAnimation");
    sequence.InsertCallback(0.0f, [&] { ++calls; }).InsertCallback(0.5f, [&] { ++calls; });
    // The first step runs the callback at 0. The kill then comes before 0.5 s, so the second one
    // must not run.
    app().Step();
    engine::Tweens::Kill("PlaceAnimation");
    app().Step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PathPassesThroughItsWaypointsAtConstantSpeed) {
    const std::vector<Vector3> waypoints{{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    // The curve is given the origin as its first point, while the tween below gets the waypoints
    // alone and starts from the transform's position. Both halves are mirror images of equal
    // length, so constant speed puts the first waypoint at exactly half time.
    const engine::PathCurve curve({{0.0f, 0.0f, 0.0f}, waypoints[0], waypoints[1]},
                                  engine::PathType::CatmullRom, 10);
    EXPECT_NEAR(engine::Distance(curve.At(0.5f), waypoints[0]), 0.0f, 1e-3f);

    Tween tween = engine::DOPath(transform(), waypoints, 1.0f);
    tween.SetEase(engine::Ease::Linear);
    app().Step(5);
    EXPECT_NEAR(engine::Distance(transform().position(), waypoints[0]), 0.0f, 1e-3f);
    app().Step(5);
    EXPECT_NEAR(engine::Distance(transform().position(), waypoints[1]), 0.0f, 1e-5f);
}

TEST(EaseTest, KnownPointsOfTheCurves) {
    struct Point {
        engine::Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. The
    // Back curves overshoot their range by the same 0.0876975, below 0 and above 1. InExpo must be
    // 0 at the start, where the bare power 2^-10 would leave about 0.001.
    const Point points[] = {
        {engine::Ease::Linear, 0.3f, 0.3f},         {engine::Ease::OutQuad, 0.5f, 0.75f},
        {engine::Ease::InOutCubic, 0.25f, 0.0625f}, {engine::Ease::InOutSine, 0.5f, 0.5f},
        {engine::Ease::OutBounce, 1.0f, 1.0f},      {engine::Ease::InBack, 0.5f, -0.0876975f},
        {engine::Ease::OutBack, 0.5f, 1.0876975f},  {engine::Ease::InExpo, 0.0f, 0.0f}};
    for (const Point& p : points)
        EXPECT_NEAR(engine::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << static_cast<int>(p.ease) << " at " << p.t;
}

}  // namespace
