#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/TimelineAsset.hpp"

namespace engine {

class PlayableDirector;
class SceneObject;

// One clip as the mixer sees it in an evaluated frame: its weight is 1 while the playhead is
// inside the clip and 0 otherwise.
struct TimelineClipInput {
    const TimelineClip* clip = nullptr;
    float weight = 0.0f;
    double localTime = 0.0;  // seconds since the clip's start
};

// The step a custom track kind runs on every evaluated frame, with every clip of its track.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    virtual void ProcessFrame(const std::vector<TimelineClipInput>& inputs) = 0;
};

// Makes a track's mixer when a director builds its graph; `binding` is the track's bound object.
using TrackMixerFactory = std::function<std::unique_ptr<TrackMixer>(
    PlayableDirector& director, const TimelineTrack& track, SceneObject* binding)>;

// The app's custom track kinds by name.
namespace TimelineTrackKinds {

void Register(std::string kind, TrackMixerFactory factory);
const TrackMixerFactory* Find(std::string_view kind);

}  // namespace TimelineTrackKinds

}  // namespace engine
