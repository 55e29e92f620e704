/*
 * Lets clips on a timeline move or pause that same timeline. CreateTrackMixer copies each clip
 * into a behaviour and notes where the markers start; ProcessFrame then matches behaviours to the
 * frame's inputs by index and acts on those with weight. Register makes the track kind known and
 * must run before a timeline needs it.
 */
#include "game/guided/cutscene/TimeMachineTrack.hpp"

#include <cstdio>
#include <utility>

#include "engine/core/App.hpp"

// True means the clip acts. With the stage set to EyeQTE, WaitWhile acts during EyeQTE and
// WaitUntil acts during every other stage. Without a manager the stage counts as None.
bool TimeMachineBehaviour::ConditionMet() const {
    switch (condition) {
        case Condition::Always:
            return true;
        case Condition::Never:
            return false;
        case Condition::Custom:
            break;
    }
    const IntroCutsceneManager* manager = IntroCutsceneManager::Instance();
    const auto stage = manager ? manager->currentStage : IntroCutsceneManager::CutsceneStage::None;
    return cutsceneCondition == CutsceneCondition::WaitWhile ? stage == cutsceneStage
                                                             : stage != cutsceneStage;
}

// Leaves clipExecuted false, so every new mixer can run its pause clips again, and run-time state
// never reaches the asset.
TimeMachineBehaviour TimeMachineClip::CreateBehaviour() const {
    TimeMachineBehaviour behaviour;
    behaviour.action = action;
    behaviour.condition = condition;
    behaviour.markerToJumpTo = markerToJumpTo;
    behaviour.markerLabel = markerLabel;
    behaviour.timeToJumpTo = timeToJumpTo;
    behaviour.cutsceneCondition = cutsceneCondition;
    behaviour.cutsceneStage = cutsceneStage;
    return behaviour;
}

std::string TimeMachineClip::DisplayName() const {
    switch (action) {
        case TimeMachineAction::Marker:
            return "\u25CF " + markerLabel;
        case TimeMachineAction::JumpToTime: {
            char time[32];
            // "%g" drops trailing zeros: 37.0 shows as 37 and 3.5 as 3.5.
            std::snprintf(time, sizeof time, "%g", static_cast<double>(timeToJumpTo));
            return std::string("\u21A9 ") + time;
        }
        case TimeMachineAction::JumpToMarker:
            return "\u21A9\uFE0E  " + markerToJumpTo;
        case TimeMachineAction::Pause:
            return "||";
    }
    return {};
}

void TimeMachineMixerBehaviour::ProcessFrame(const std::vector<engine::TimelineClipInput>& inputs) {
    // Outside play the clips must not move or stop the timeline.
    if (!engine::App::Current().application().isPlaying || !director) return;
    using Action = TimeMachineBehaviour::TimeMachineAction;
    for (size_t index = 0; index < inputs.size() && index < behaviours.size(); ++index) {
        TimeMachineBehaviour& behaviour = behaviours[index];
        if (inputs[index].weight <= 0.0f || behaviour.clipExecuted) continue;
        switch (behaviour.action) {
            // Jumps do not set clipExecuted, so a clip acts each time the playhead is in it and
            // its condition holds. A jump back to an earlier time therefore loops that stretch
            // until the condition fails.
            case Action::JumpToTime:
                if (behaviour.ConditionMet()) director->SetTime(behaviour.timeToJumpTo);
                break;
            case Action::JumpToMarker:
                // A label with no marker on this track leaves the time alone.
                if (behaviour.ConditionMet())
                    if (const auto marker = markerClips.find(behaviour.markerToJumpTo);
                        marker != markerClips.end())
                        director->SetTime(marker->second);
                break;
            case Action::Pause:
                if (behaviour.ConditionMet()) {
                    director->Pause();
                    // After a resume the playhead is still inside the clip; without this mark the
                    // next frame would pause again. It is set only when the pause happens, so a
                    // condition not yet met is tried again each frame.
                    behaviour.clipExecuted = true;
                }
                break;
            case Action::Marker:
                break;
        }
    }
}

namespace TimeMachineTrack {

std::unique_ptr<TimeMachineMixerBehaviour> CreateTrackMixer(engine::PlayableDirector& director,
                                                            const engine::TimelineTrack& track) {
    auto mixer = std::make_unique<TimeMachineMixerBehaviour>();
    mixer->director = director;
    for (const engine::TimelineClip& clip : track.clips) {
        const auto* asset = dynamic_cast<const TimeMachineClip*>(clip.asset.get());
        // An asset of another type still gets an entry, to keep the indexes in step with the
        // inputs. Its default action is Marker, which does nothing in ProcessFrame.
        mixer->behaviours.push_back(asset ? asset->CreateBehaviour() : TimeMachineBehaviour{});
        if (asset && asset->action == TimeMachineClip::TimeMachineAction::Marker)
            mixer->markerClips.emplace(asset->markerLabel, clip.start);
    }
    return mixer;
}

void Register() {
    engine::TimelineTrackKinds::Register(kKind, [](engine::PlayableDirector& director,
                                                   const engine::TimelineTrack& track, engine::SceneObject*) {
        return std::unique_ptr<engine::TrackMixer>(CreateTrackMixer(director, track));
    });
}

}  // namespace TimeMachineTrack
