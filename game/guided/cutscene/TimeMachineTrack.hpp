#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "engine/timeline/TrackMixer.hpp"
#include "game/guided/IntroCutsceneManager.hpp"

// The run-time copy of a time-machine clip: while the playhead is inside the clip, it jumps the
// timeline back (to a time or a marker) or pauses it, when its condition is met.
struct TimeMachineBehaviour {
    enum class TimeMachineAction : int32_t { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };
    enum class Condition : int32_t { Always = 0, Never = 1, Custom = 2 };
    enum class CutsceneCondition : int32_t { WaitWhile = 0, WaitUntil = 1 };

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;
    CutsceneCondition cutsceneCondition = CutsceneCondition::WaitWhile;
    IntroCutsceneManager::CutsceneStage cutsceneStage = IntroCutsceneManager::CutsceneStage::None;
    bool clipExecuted = false;

    // A custom condition waits while the cutscene is at the stage, or until it is.
    bool ConditionMet() const;
};

// A clip of a time-machine track, as content declares it.
class TimeMachineClip : public engine::TimelineClipAsset {
public:
    using TimeMachineAction = TimeMachineBehaviour::TimeMachineAction;
    using Condition = TimeMachineBehaviour::Condition;
    using CutsceneCondition = TimeMachineBehaviour::CutsceneCondition;

    TimeMachineAction action = TimeMachineAction::Marker;
    Condition condition = Condition::Always;
    CutsceneCondition cutsceneCondition = CutsceneCondition::WaitWhile;
    IntroCutsceneManager::CutsceneStage cutsceneStage = IntroCutsceneManager::CutsceneStage::None;
    std::string markerToJumpTo;
    std::string markerLabel;
    float timeToJumpTo = 0.0f;

    TimeMachineBehaviour CreateBehaviour() const;
    // How the clip shows on its track: "● " and the label, "↩ " and the time, "↩︎  " and the target
    // label, or "||".
    std::string DisplayName() const;
};

// Runs the track's clips every evaluated frame of a playing game.
class TimeMachineMixerBehaviour : public engine::TrackMixer {
public:
    // Marker labels and the start times of their clips.
    std::map<std::string, double, std::less<>> markerClips;
    engine::Ref<engine::PlayableDirector> director;
    // One per clip of the track, in order.
    std::vector<TimeMachineBehaviour> behaviours;

    void ProcessFrame(const std::vector<engine::TimelineClipInput>& inputs) override;
};

namespace TimeMachineTrack {

inline constexpr const char* kKind = "TimeMachineTrack";

// The mixer of the track: its markers registered (the first clip of a label wins) and a run-time copy
// of every clip.
std::unique_ptr<TimeMachineMixerBehaviour> CreateTrackMixer(engine::PlayableDirector& director,
                                                            const engine::TimelineTrack& track);
// The track kind, for the app's timelines.
void Register();

}  // namespace TimeMachineTrack
