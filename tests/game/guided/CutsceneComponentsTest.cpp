/*
 * Drives the cutscene components inside a stepped test app and then checks the director's clock,
 * the stage and the camera. The fixture puts a manager and a director on one object; tests build
 * time-machine clips, lay them on a track and step the app, so that the clips pause or move the
 * playback. Other tests leave the track empty or play nothing, and exercise the stage, the speed
 * override, the free look and the button event. After stepping, times are compared with a margin
 * because playback advances in whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/BaseQTE.hpp"
#include "game/guided/cutscene/CameraFreeLook.hpp"
#include "game/guided/cutscene/CutsceneSpeedOverride.hpp"
#include "game/guided/cutscene/TimeMachineTrack.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Stage = IntroCutsceneManager::CutsceneStage;
using Action = TimeMachineClip::TimeMachineAction;

// The label goes into both marker fields, so one helper makes a marker as well as the jump that
// looks for it. The condition stays at its default; tests that need Never or a stage check set it
// afterwards.
std::shared_ptr<TimeMachineClip> Clip(Action action, const std::string& label = {}) {
    auto clip = std::make_shared<TimeMachineClip>();
    clip->action = action;
    clip->markerLabel = label;
    clip->markerToJumpTo = label;
    return clip;
}

// The cutscene manager with a director over a 10 s timeline whose time-machine track the test fills.
class CutsceneComponentsTest : public testing_support::AppTest {
protected:
    CutsceneComponentsTest() {
        TimeMachineTrack::Register();
        engine::SceneObject& object = engine::SceneObject::Create("Cutscene");
        manager = object.AddComponent<IntroCutsceneManager>();
        director = object.AddComponent<engine::PlayableDirector>();
        director->SetPlayOnAwake(false);
        manager->cutsceneTimeline = director;
    }

    // Each call builds a fresh timeline, named Test1, Test2 and so on, so one test can play a
    // second one on the same director. The fixed duration lets even an empty clip list run for ten
    // seconds.
    void Play(std::vector<engine::TimelineClip> clips) {
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->name = "Test" + std::to_string(++timelines_);
        timeline->fixedDuration = 10.0;
        timeline->tracks = {{.name = "Machine", .kind = TimeMachineTrack::kKind, .clips = std::move(clips)}};
        director->SetPlayableAsset(timeline);
        director->Play();
    }
    // The display name is taken here, so the clip's action, label and jump time must be set before
    // this call.
    static engine::TimelineClip At(double start, std::shared_ptr<TimeMachineClip> clip) {
        return {clip->DisplayName(), start, 0.5, clip};
    }

    engine::Ref<IntroCutsceneManager> manager;
    engine::Ref<engine::PlayableDirector> director;
    int timelines_ = 0;
};

TEST_F(CutsceneComponentsTest, AWaitWhileJumpLoopsToItsMarkerUntilTheStageMovesOn) {
    auto wait = Clip(Action::JumpToMarker, "Idle");
    wait->condition = TimeMachineClip::Condition::Custom;
    wait->cutsceneCondition = TimeMachineClip::CutsceneCondition::WaitWhile;
    wait->cutsceneStage = Stage::AwaitWakeSon;
    Play({At(1.0, Clip(Action::Marker, "Idle")), At(4.0, wait), At(6.0, Clip(Action::Marker, "Idle"))});
    manager->SetStage(Stage::AwaitWakeSon);

    for (int second = 0; second < 12; ++second) {
        app().StepSeconds(1.0f);
        // The jump sits at 4.0, so 4.6 leaves room for the frame that overshoots it, yet still
        // catches a jump to the second "Idle" marker at 6.0.
        EXPECT_LT(director->time(), 4.6) << "looping while the son sleeps, second " << second;
    }
    // The first run takes 4 s and each lap from 1.0 to 4.0 takes 3 s, so after 12 s the clock is
    // near 3.0. Three more seconds pass the jump without looping and end near 6.0.
    manager->SetStage(Stage::TakeBelt);
    app().StepSeconds(3.0f);
    EXPECT_GT(director->time(), 4.5)
        << "the first marker of a label wins; the stage moved on, so it plays on";
}

TEST_F(CutsceneComponentsTest, APauseClipActsOnceAndNeverOrAlwaysConditionsAreAsNamed) {
    Play({At(2.0, Clip(Action::Pause))});
    app().StepSeconds(3.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    const double pausedAt = director->time();
    EXPECT_GE(pausedAt, 2.0);
    // Going back before the clip's start makes playback cross 2.0 a second time. If the clip still
    // acted it would stop there; instead the clock runs from 1.5 to about 3.5.
    director->SetTime(1.5);
    director->Resume();
    app().StepSeconds(2.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Playing) << "the pause acted once";
    EXPECT_GT(director->time(), 3.0);

    auto never = Clip(Action::JumpToTime);
    never->condition = TimeMachineClip::Condition::Never;
    never->timeToJumpTo = 0.0f;
    auto always = Clip(Action::JumpToTime);
    always->timeToJumpTo = 6.0f;
    // If the first clip acted, playback would circle between 0 and 1 and not reach the second. As
    // it is, the clock gets to 3.0, jumps to 6.0 and runs on to about 7.0 within the four seconds;
    // without any jump it would stand at 4.0.
    Play({At(1.0, never), At(3.0, always)});
    app().StepSeconds(4.0f);
    EXPECT_GT(director->time(), 6.0) << "never held back, always jumped ahead";
}

TEST_F(CutsceneComponentsTest, ClipsShowTheirActionOnTheTrack) {
    auto jump = Clip(Action::JumpToTime);
    jump->timeToJumpTo = 12.5f;
    EXPECT_EQ(Clip(Action::Marker, "Wake")->DisplayName(), "\u25CF Wake");
    EXPECT_EQ(jump->DisplayName(), "\u21A9 12.5");
    // The marker jump carries a text-style variation selector and two spaces after its arrow,
    // while the time jump has neither the selector nor the second space.
    EXPECT_EQ(Clip(Action::JumpToMarker, "Wake")->DisplayName(), "\u21A9\uFE0E  Wake");
    EXPECT_EQ(Clip(Action::Pause)->DisplayName(), "||");
}

TEST_F(CutsceneComponentsTest, TheStageMovesOnlyForwardAndTheCutsceneEndsOnce) {
    manager->SetStage(Stage::TakeBelt);
    // Asking for an earlier stage is ignored, so late or repeated triggers can't take the cutscene
    // back.
    manager->SetStage(Stage::AwaitWakeSon);
    EXPECT_EQ(manager->currentStage, Stage::TakeBelt);
    manager->OnEndCutscene();
    EXPECT_FALSE(manager->ended()) << "no scene controller to leave with";
    EXPECT_TRUE(log().Contains("without a scene controller", engine::LogLevel::Error));
}

TEST_F(CutsceneComponentsTest, TheSpeedOverrideDrivesTheTimelinesSpeed) {
    Play({});
    auto& speed = engine::SceneObject::Create("Speed").AddComponent<CutsceneSpeedOverride>();
    speed.playableDirector = director;
    speed.speed = 2.0f;
    app().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(speed.currentSpeed, 2.0f);
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(), 2.0);
    EXPECT_NEAR(director->time(), 2.0, 0.2);
}

// Local angles read back as 0 to 360. Pitch is measured around zero, so 340 counts as -20 and is
// kept. Yaw is clamped as it reads, so 300 is taken as more than 90, not as -60, and ends at the
// maximum.
TEST_F(CutsceneComponentsTest, FreeLookClampsPitchAroundZeroAndYawWithoutNormalising) {
    engine::SceneObject& object = engine::SceneObject::Create("Eyes");
    auto& look = object.AddComponent<Torvane::UI::Cutscene::CameraFreeLook>();
    struct Case {
        const char* name;
        engine::Vector3 euler;
        float pitch;
        float yaw;
    };
    const Case cases[] = {
        {"yaw 180 clamps to the maximum", {0.0f, 180.0f, 0.0f}, 0.0f, 90.0f},
        {"a slight upward pitch stays", {-20.0f, 30.0f, 0.0f}, 340.0f, 30.0f},
        {"yaw 300 (left of ahead) clamps to the maximum as well", {0.0f, 300.0f, 0.0f}, 0.0f, 90.0f},
    };
    for (const Case& c : cases) {
        object.transform().SetLocalEulerAngles(c.euler);
        // Init comes after the rotation is set, so that each case starts from its own angles and
        // not from the result of the case before.
        look.Init(true);
        EXPECT_FLOAT_EQ(look.XSensitivity, 1.0f) << "no settings";
        app().Step();
        const engine::Vector3 euler = object.transform().localEulerAngles();
        EXPECT_NEAR(euler.x, c.pitch, 0.01f) << c.name;
        EXPECT_NEAR(euler.y, c.yaw, 0.01f) << c.name;
    }
    look.Init(false);
    object.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    app().Step();
    EXPECT_NEAR(object.transform().localEulerAngles().y, 180.0f, 0.01f) << "inactive: untouched";
}

TEST_F(CutsceneComponentsTest, AButtonForATargetBehindTheCameraGetsTheMirroredScreenPoint) {
    engine::SceneObject& eyes = engine::SceneObject::Create("Eyes");
    engine::Camera& camera = eyes.AddComponent<engine::Camera>();
    engine::Transform& button = engine::SceneObject::Create("Button").transform();
    const engine::Vector3 ahead{1.0f, 0.5f, 5.0f};
    Torvane::UI::Cutscene::BaseQTE::AlignButton(camera, button, ahead);
    EXPECT_EQ(button.position(), camera.WorldToScreenPoint(ahead));
    const engine::Vector3 behind{1.0f, 0.5f, -5.0f};
    Torvane::UI::Cutscene::BaseQTE::AlignButton(camera, button, behind);
    // All three components are negated, depth included, which is why the button's z comes out
    // positive for a target behind the camera.
    EXPECT_EQ(button.position(), -camera.WorldToScreenPoint(behind));
    EXPECT_GT(button.position().z, 0.0f);
}

TEST_F(CutsceneComponentsTest, AnEndingEventSendsTheTimelineOnAtOnceOrAfterFlyingTheCameraToItsPlace) {
    Play({});
    engine::SceneObject& eyes = engine::SceneObject::Create("Eyes");
    eyes.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto& look = eyes.AddComponent<Torvane::UI::Cutscene::CameraFreeLook>();
    manager->cameraFreeLook = look;
    manager->lookMobile = engine::SceneObject::Create("LookPad");
    auto& qte = engine::SceneObject::Create("Qte").AddComponent<Torvane::UI::Cutscene::BaseQTE>();
    qte.jumpTimelineAfter = true;
    qte.jumpingTime = 7.0f;

    qte.Begin();
    EXPECT_TRUE(look.enabled() && look.isActive) << "the player may look around";
    EXPECT_TRUE(manager->lookMobile->activeSelf());
    qte.End();
    EXPECT_DOUBLE_EQ(director->time(), 7.0);
    EXPECT_FALSE(look.enabled());
    EXPECT_FALSE(manager->lookMobile->activeSelf());
    EXPECT_FALSE(qte.gameObject().activeSelf());

    // The same event is used again, now with a camera flight before the jump. The director must
    // hold for the whole second, or the timeline would run on under the moving camera.
    qte.interpolateCameraAfterEnd = true;
    qte.positionInterpolate = {5.0f, 5.0f, 5.0f};
    qte.durationInterpolate = 1.0f;
    qte.jumpingTime = 2.0f;
    qte.Begin();
    qte.End();
    EXPECT_EQ(director->state(), engine::PlayState::Paused) << "held while the camera flies";
    app().StepSeconds(0.5f);
    EXPECT_GT(eyes.transform().position().x, 1.5f);
    // This makes 1.1 s in all, just past the flight's 1 s, so the timeline has jumped to 2.0 and
    // played for about a tenth of a second.
    app().StepSeconds(0.6f);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_NEAR(director->time(), 2.0, 0.2);
    EXPECT_NEAR(eyes.transform().localPosition().x, 1.0f, 1e-4f) << "back at its place";
    EXPECT_NEAR(eyes.transform().localEulerAngles().y, 180.0f, 0.01f);
}

}  // namespace
