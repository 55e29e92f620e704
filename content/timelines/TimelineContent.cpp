/*
 * Builds two cutscene timelines in code and registers them by name. The new-game cutscene is laid
 * out from a table: each row gives a signal that begins an event, a marker, and a later clip that
 * jumps back to this marker while a given stage lasts. The timeline thus circles in a short
 * stretch until the stage changes, then plays on to the next row.
 */
#include "content/timelines/TimelineContent.hpp"

#include <memory>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/cutscene/TimeMachineTrack.hpp"

namespace content {
namespace {

using Stage = IntroCutsceneManager::CutsceneStage;

constexpr double kNewGameCutsceneSeconds = 45.0;
constexpr double kClipSeconds = 0.1;

// A quick-time event begun at `begin`; from `waitAt` back to its marker half a second after the
// begin while the stage lasts. The eyes take 3 s to open, so their stretch is longer.
struct QteStretch {
    const char* signal;
    const char* marker;
    double begin;
    double waitAt;
    Stage waitWhile;
};
constexpr double kMarkerAfterBegin = 0.5;
// In the first row the signal comes at 0.5, the marker at 1.0 and the jump at 5.0, so a round
// lasts 4 s; the second row has 6.0, 6.5 and 9.5, a round of 3 s. The marker lies after the
// signal, so jumping back does not pass the signal again.
constexpr QteStretch kStretches[] = {
    {kBeginEyeSignal, "EyesOpening", 0.5, 5.0, Stage::EyeQTE},
    {kBeginWakeSonSignal, "SonSleeping", 6.0, 9.5, Stage::AwaitWakeSon},
    {kBeginBeltSignal, "BeltHanging", 12.0, 15.5, Stage::TakeBelt},
    {kBeginOpenWindowSignal, "WindowShut", 18.0, 21.5, Stage::OpenWindow},
};

engine::TimelineClip TimeMachine(double start, std::shared_ptr<TimeMachineClip> clip) {
    // The name is read before the clip is moved into the asset, as the pointer is null afterwards.
    engine::TimelineClip timelineClip{clip->DisplayName(), start, kClipSeconds, nullptr};
    timelineClip.asset = std::move(clip);
    return timelineClip;
}

engine::TimelineClip MarkerClip(double start, const char* label) {
    auto clip = std::make_shared<TimeMachineClip>();
    clip->action = TimeMachineClip::TimeMachineAction::Marker;
    clip->markerLabel = label;
    return TimeMachine(start, std::move(clip));
}

engine::TimelineClip WaitWhileClip(double start, const char* marker, Stage stage) {
    auto clip = std::make_shared<TimeMachineClip>();
    clip->action = TimeMachineClip::TimeMachineAction::JumpToMarker;
    clip->condition = TimeMachineClip::Condition::Custom;
    clip->cutsceneCondition = TimeMachineClip::CutsceneCondition::WaitWhile;
    clip->cutsceneStage = stage;
    // Has to match a marker clip's label. The caller takes both from the same table row, which
    // keeps them equal.
    clip->markerToJumpTo = marker;
    return TimeMachine(start, std::move(clip));
}

std::shared_ptr<const engine::TimelineAsset> IntroCutscene() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = kIntroCutsceneTimeline;
    // A single signal, 8 s in, reports the end; this cutscene has no waits.
    timeline->tracks = {{.name = "Signals", .signals = {{8.0, kIntroEndSignal}}}};
    return timeline;
}

std::shared_ptr<const engine::TimelineAsset> NewGameCutscene() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = kNewGameCutsceneTimeline;
    engine::TimelineTrack signals{.name = "Signals"};
    engine::TimelineTrack waits{.name = "TimeMachine", .kind = TimeMachineTrack::kKind};
    for (const QteStretch& stretch : kStretches) {
        signals.signals.push_back({stretch.begin, stretch.signal});
        waits.clips.push_back(MarkerClip(stretch.begin + kMarkerAfterBegin, stretch.marker));
        waits.clips.push_back(WaitWhileClip(stretch.waitAt, stretch.marker, stretch.waitWhile));
    }
    signals.signals.push_back({kFaintTime, kBeginFaintSignal});
    // The end signal marks the cutscene's full length of 45 s, counted without the rounds spent
    // waiting.
    signals.signals.push_back({kNewGameCutsceneSeconds, kCutsceneEndSignal});
    timeline->tracks = {std::move(signals), std::move(waits)};
    return timeline;
}

}  // namespace

void RegisterTimelines(engine::App& /*app: the current one, which the registry serves*/) {
    // The track kind is registered ahead of the new-game timeline, which has a track of that kind.
    TimeMachineTrack::Register();
    engine::Timelines::Register(IntroCutscene());
    engine::Timelines::Register(NewGameCutscene());
}

}  // namespace content
