/*
 * Checks the director that plays timelines: moving the playhead, firing signals, feeding clip
 * weights to track mixers, and validating timelines on registration. The fixture builds a handmade
 * timeline and records both outputs, with a mixer filling the list of frames and a signal receiver
 * filling the list of signals. Tests then play, pause or move the playhead, step the app in frames
 * of 0.1 s and compare the two lists. A final test uses the shipped content instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/timelines/TimelineContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/SignalReceiver.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::PlayableDirector;
using engine::PlayState;
using engine::TimelineClipInput;

// Hands every evaluated frame to a test's step.
class StepMixer : public engine::TrackMixer {
public:
    // The step is stored and called on evaluation, so whatever it captures must outlive the mixer.
    explicit StepMixer(std::function<void(const std::vector<TimelineClipInput>&)> step)
        : step_(std::move(step)) {}
    void ProcessFrame(const std::vector<TimelineClipInput>& inputs) override { step_(inputs); }

private:
    std::function<void(const std::vector<TimelineClipInput>&)> step_;
};

// A one-second timeline: signals "Begin" at 0, "Middle" at 0.5 and "End" at 1 on a marker track,
// and a "step" track with the clips "first" [0.2, 0.6) and "second" [0.6, 1).
class PlayableDirectorTest : public testing_support::AppTest {
protected:
    PlayableDirectorTest() {
        app().SetFrameDeltaTime(0.1f);
        engine::TimelineTrackKinds::Register(
            "step", [this](PlayableDirector&, const engine::TimelineTrack&, engine::SceneObject*) {
                return std::make_unique<StepMixer>([this](const std::vector<TimelineClipInput>& inputs) {
                    std::string active;
                    // Joins the names of the clips with a positive weight, so a frame outside both
                    // clips is recorded as an empty string.
                    for (const TimelineClipInput& input : inputs)
                        if (input.weight > 0.0f) active += input.clip->name;
                    frames.push_back(active);
                    // Runs after the frame is recorded, so a test's hook may move the playhead
                    // without changing what was noted.
                    if (onFrame) onFrame(inputs);
                });
            });
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->name = "Intro";
        // The signals are listed out of time order on purpose, so the director has to order them.
        // The marker track needs no kind because it has no clips.
        timeline->tracks = {
            {.name = "Markers", .signals = {{1.0, "End"}, {0.0, "Begin"}, {0.5, "Middle"}}},
            {.name = "Steps",
             .kind = "step",
             .clips = {{"first", 0.2, 0.4, nullptr}, {"second", 0.6, 0.4, nullptr}}},
        };
        EXPECT_TRUE(engine::Timelines::Register(timeline));

        engine::SceneObject& object = engine::SceneObject::Create("director");
        receiver = &object.AddComponent<engine::SignalReceiver>();
        // The name is captured by value; it points to a string literal, so it stays valid after
        // the loop ends.
        for (const char* name : {"Begin", "Middle", "End"})
            receiver->AddReaction(name, [this, name] { signals.push_back(name); });
        director = &object.AddComponent<PlayableDirector>();
        // Switched off so that each test decides for itself when playback begins.
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(engine::Timelines::Find("Intro"));
    }

    std::vector<std::string> frames;
    std::vector<std::string> signals;
    std::function<void(const std::vector<TimelineClipInput>&)> onFrame;
    engine::SignalReceiver* receiver = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(PlayableDirectorTest, SignalsFireInTimeOrderAndTheEndStops) {
    EXPECT_DOUBLE_EQ(director->duration(), 1.0);
    director->Play();
    EXPECT_TRUE(director->isGraphValid());
    // At 0.4 s only the signal at 0 is due; six more frames pass 0.5 s and reach the end at 1 s.
    app().Step(4);
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin"}));
    app().Step(6);
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Middle", "End"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    // Reaching the end acts like a stop: the time returns to 0 and the graph is gone.
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_FALSE(director->isGraphValid());
}

TEST_F(PlayableDirectorTest, ClipWeightsArePositiveOnlyInsideTheClip) {
    director->Play();
    app().Step(10);
    // The first frame, at 0.1 s, lies before both clips. Those from 0.2 to 0.5 s fall into the
    // first clip and those from 0.6 s on into the second, which still has weight in the tenth
    // frame, where the end is reached.
    EXPECT_EQ(frames, (std::vector<std::string>{"", "first", "first", "first", "first", "second", "second",
                                                "second", "second", "second"}));
}

TEST_F(PlayableDirectorTest, AJumpBackFiresPassedSignalsAgainAndAJumpForwardSkipsThem) {
    director->Play();
    app().Step(7);
    // Playback had reached 0.7 s, so Middle has already fired. Jumping to exactly 0.5 makes it due
    // again.
    director->SetTime(0.5);
    app().Step();
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Middle", "Middle"})) << "the new time counts";

    // From 0.05 the next frame ends at 0.15 and passes no signal; Begin at 0 lies before the new
    // time. The jump to 0.9 then skips Middle, and the following frame reaches End.
    director->SetTime(0.05);
    app().Step();
    director->SetTime(0.9);
    app().Step();
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Middle", "Middle", "End"}));
}

TEST_F(PlayableDirectorTest, AMixerCanHoldThePlayheadInALoop) {
    int jumps = 0;
    onFrame = [&](const std::vector<TimelineClipInput>& inputs) {
        // The inputs follow the order of the track's clips, so index 1 is the second clip. Once it
        // becomes active, the playhead goes back to 0.2, the start of the first.
        if (inputs[1].weight > 0.0f && jumps < 3) {
            ++jumps;
            director->SetTime(inputs[0].clip->start);
        }
    };
    director->Play();
    app().Step(40);
    EXPECT_EQ(jumps, 3);
    // Three jumps make four passes over 0.5 s, hence four times Middle, while Begin and End lie
    // outside the loop and fire once.
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Middle", "Middle", "Middle", "Middle", "End"}));
}

TEST_F(PlayableDirectorTest, PauseEvaluateResumeAndSpeed) {
    director->SetRootPlayableSpeed(2.0);
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(), 0.0) << "no graph yet";
    director->Play();
    // The speed belongs to the graph, which exists only after Play, so the earlier call had no
    // effect and it must be set again. Two frames at double speed then give 0.4 s.
    director->SetRootPlayableSpeed(2.0);
    app().Step(2);
    EXPECT_NEAR(director->time(), 0.4, 1e-6);

    director->Pause();
    app().Step(3);
    EXPECT_NEAR(director->time(), 0.4, 1e-6);
    director->SetTime(0.7);
    frames.clear();
    // Evaluate shows the mixers the new time even while paused. The jump from 0.4 to 0.7 crosses
    // Middle, but no signal may fire.
    director->Evaluate();
    EXPECT_EQ(frames, (std::vector<std::string>{"second"}));
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin"})) << "evaluating fires no signal";

    director->Resume();
    // One frame at double speed moves from 0.7 to 0.9 s, still short of End, and the skipped
    // Middle is not made up for.
    app().Step();
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin"}));
    director->Stop();
    EXPECT_FALSE(director->isGraphValid());
    director->Play();
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(), 1.0) << "a new graph starts at speed 1";
}

TEST_F(PlayableDirectorTest, LoopingStartsOverAndFiresAgain) {
    director->SetExtrapolationMode(engine::DirectorWrapMode::Loop);
    director->Play();
    // Fourteen frames are 1.4 s: one full pass, then 0.4 s into the next. Begin has fired again
    // and Middle has not come round yet.
    app().Step(14);
    EXPECT_EQ(signals, (std::vector<std::string>{"Begin", "Middle", "End", "Begin"}));
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_NEAR(director->time(), 0.4, 1e-5);
}

TEST_F(PlayableDirectorTest, ABoundTrackSendsItsSignalsToTheBoundObject) {
    engine::SceneObject& actor = engine::SceneObject::Create("actor");
    auto& actorReceiver = actor.AddComponent<engine::SignalReceiver>();
    actorReceiver.AddReaction("Middle", [&] { signals.push_back("actor Middle"); });
    director->SetGenericBinding("Markers", &actor);
    log().StartCapture();
    director->Play();
    app().Step(10);
    // The binding, made by track name, replaces the director's own receiver, so none of the
    // fixture's reactions run. The actor has no reaction to Begin and End, and that is not
    // reported as a missing receiver.
    EXPECT_EQ(signals, (std::vector<std::string>{"actor Middle"}));
    EXPECT_FALSE(log().Contains("found no signal receiver"));
}

TEST_F(PlayableDirectorTest, PlayOnAwakeStartsWhenTheObjectComesAlive) {
    engine::SceneObject& object = engine::SceneObject::Create("later");
    object.SetActive(false);
    auto& later = object.AddComponent<PlayableDirector>();
    later.SetPlayableAsset(engine::Timelines::Find("Intro"));
    // Adding the component to an inactive object must not start it. This director keeps the
    // default play-on-awake setting, so activation alone starts playback, without a frame in
    // between.
    EXPECT_EQ(later.state(), PlayState::Stopped);
    object.SetActive(true);
    EXPECT_EQ(later.state(), PlayState::Playing);
}

TEST_F(PlayableDirectorTest, MalformedTimelinesAreRefused) {
    log().StartCapture();
    auto bad = std::make_shared<engine::TimelineAsset>();
    bad->name = "Bad";
    // Four faults in one asset: clips without a track kind, a repeated track name, a clip of zero
    // length and a signal before time 0. All must be logged in a single attempt, so validation
    // cannot stop at the first, and nothing gets registered.
    bad->tracks = {{.name = "A", .clips = {{"c", 0.0, 1.0, nullptr}}},
                   {.name = "A", .kind = "step", .clips = {{"empty", 0.5, 0.0, nullptr}}},
                   {.name = "B", .signals = {{-1.0, "Early"}}}};
    EXPECT_FALSE(engine::Timelines::Register(bad));
    EXPECT_EQ(engine::Timelines::Find("Bad"), nullptr);
    EXPECT_TRUE(log().Contains("clips need a track kind", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("track 'A' is declared twice", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("clip 'empty' needs", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("a signal needs a name and a time", engine::LogLevel::Error));
}

class ContentTimelinesTest : public testing_support::AppTest {};

TEST_F(ContentTimelinesTest, TheIntroEndsWithItsSignal) {
    content::RegisterTimelines(app());
    const auto intro = engine::Timelines::Find(content::kIntroCutsceneTimeline);
    ASSERT_NE(intro, nullptr);
    // These asserts guard the index and back() calls below, which would be undefined on empty
    // lists.
    ASSERT_FALSE(intro->tracks.empty());
    ASSERT_FALSE(intro->tracks[0].signals.empty());
    EXPECT_EQ(intro->tracks[0].signals.back().name, content::kIntroEndSignal);
    // The end signal must sit exactly at the end of the timeline; placed earlier, it would
    // announce the end while the cutscene still runs.
    EXPECT_DOUBLE_EQ(intro->tracks[0].signals.back().time, intro->duration());
}

}  // namespace
