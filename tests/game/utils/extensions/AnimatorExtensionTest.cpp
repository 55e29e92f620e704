/*
 * Covers the animator helpers for frame counts, frame numbers, playing state and state names, plus
 * a lookup that goes from a collider to a component. The animator tests use a controller with
 * three small states and call Step after each Play or SetFrame, so that the change has taken
 * effect before the helpers read it. The last test needs only scene objects and colliders.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/utils/extensions/z_AnimatorExtension.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"
#include "tests/game/utils/extensions/Marker.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::AnimationClip;
using engine::Animator;

std::shared_ptr<const AnimationClip> Clip(float frameRate, float length, bool loop) {
    return std::make_shared<AnimationClip>(AnimationClip{"clip", frameRate, length, loop, {}});
}

class AnimatorExtensionTest : public testing_support::AppTest {
protected:
    AnimatorExtensionTest() { app().SetFrameDeltaTime(0.25f); }

    // "Loop" plays a looping 1 s clip at 30 frames a second, "Once" a 1 s clip once, "Still" nothing.
    Animator& MakeAnimator() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Preview";
        engine::AnimatorControllerLayer layer;
        layer.states.push_back(engine::AnimatorState{.name = "Loop", .clips = {Clip(30.0f, 1.0f, true)}});
        layer.states.push_back(engine::AnimatorState{.name = "Once", .clips = {Clip(30.0f, 1.0f, false)}});
        // This state has no clip, which is the case where frame count and frame number both have
        // to come out as 0.
        layer.states.push_back(engine::AnimatorState{.name = "Still"});
        controller->layers.push_back(std::move(layer));
        Animator& animator = engine::SceneObject::Create("animated").AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }
};

TEST_F(AnimatorExtensionTest, FrameCountsCountTheFirstAndLastFrame) {
    // 30 frames a second for 1 s gives 30 intervals, and counting both ends makes 31.
    EXPECT_EQ(z_AnimatorExtension::GetFramesCount(*Clip(30.0f, 1.0f, false)), 31);
    // 25 * 0.5 + 1 = 13.5, which becomes 14. The one has to be added before rounding: 12.5 rounded
    // to even first would be 12 and give 13.
    EXPECT_EQ(z_AnimatorExtension::GetFramesCount(*Clip(25.0f, 0.5f, false)), 14) << "13.5 rounds to even";
}

TEST_F(AnimatorExtensionTest, FrameNumberPlayingTestAndFrozenFrames) {
    Animator& animator = MakeAnimator();
    // The start time is in clip lengths, so 2.25 lies in the third round. A looping state still
    // counts as playing there, although its time is past 1.
    animator.Play("Loop", 0, 2.25f);
    app().Step();
    animator.SetSpeed(1.0f);
    EXPECT_EQ(z_AnimatorExtension::GetCurrentStateFramesCount(animator), 31);
    EXPECT_TRUE(z_AnimatorExtension::IsPlaying(animator));
    EXPECT_TRUE(z_AnimatorExtension::IsCurrentStateLooping(animator));

    // SetFrame also sets the speed to 0, so the step that follows does not move the animation off
    // frame 8.
    z_AnimatorExtension::SetFrame(animator, "Loop", 0, 8);
    app().Step();
    EXPECT_EQ(animator.speed(), 0.0f);
    EXPECT_FALSE(z_AnimatorExtension::IsPlaying(animator)) << "speed 0";
    EXPECT_EQ(z_AnimatorExtension::GetCurrentFrameNumber(animator), 8);

    // The speed stays 0 after SetFrame. Without this line the next check would pass because of the
    // frozen speed and not because the state has finished.
    animator.SetSpeed(1.0f);
    animator.Play("Once", 0, 1.5f);
    app().Step();
    EXPECT_FALSE(z_AnimatorExtension::IsPlaying(animator)) << "a finished state that does not loop";
    animator.Play("Still", 0, 0.0f);
    app().Step();
    EXPECT_EQ(z_AnimatorExtension::GetCurrentStateFramesCount(animator), 0);
    EXPECT_EQ(z_AnimatorExtension::GetCurrentFrameNumber(animator), 0);
    EXPECT_FALSE(z_AnimatorExtension::IsPlaying(animator));
}

TEST_F(AnimatorExtensionTest, GetNameWarnsAndAnswersTheHash) {
    engine::AnimatorStateInfo state;
    // A negative hash shows that the fallback name is the signed number as text.
    state.shortNameHash = -42;
    EXPECT_EQ(z_AnimatorExtension::GetName(state), "-42");
    EXPECT_TRUE(log().Contains("State hash -42 is not in z_AnimStates. Please, run code generation",
                               engine::LogLevel::Warning));
}

using extensions_testing::Marker;

TEST_F(AnimatorExtensionTest, ComponentFromColliderFallsBackToItsBody) {
    engine::SceneObject& body = engine::SceneObject::Create("body");
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<Marker>();
    // The collider sits on a child that has no Marker at first, so the lookup has to go on to the
    // object holding the Rigidbody.
    engine::SceneObject& part = engine::SceneObject::Create("part", &body.transform());
    auto& collider = part.AddComponent<engine::BoxCollider>();
    EXPECT_EQ(z_CommonExtension::GetComponentFromColliderOrRigidbody<Marker>(collider),
              body.GetComponent<Marker>());
    // Once the collider's own object has a Marker, that one takes precedence over the body's.
    auto& own = part.AddComponent<Marker>();
    EXPECT_EQ(z_CommonExtension::GetComponentFromColliderOrRigidbody<Marker>(collider), &own);
    engine::SceneObject& loose = engine::SceneObject::Create("loose");
    // With neither a Marker nor a Rigidbody to turn to, the answer is null.
    auto& alone = loose.AddComponent<engine::SphereCollider>();
    EXPECT_EQ(z_CommonExtension::GetComponentFromColliderOrRigidbody<Marker>(alone), nullptr);
}

}  // namespace
