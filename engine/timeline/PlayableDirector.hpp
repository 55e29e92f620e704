#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "engine/timeline/TrackMixer.hpp"

namespace engine {

class SceneObject;

enum class PlayState { Stopped, Paused, Playing };

// What happens at the end: hold the last frame, start over, or stop.
enum class DirectorWrapMode { Hold, Loop, None };

// Plays a timeline on the game clock after Update. Playing builds the graph (one mixer per track
// of a registered kind); every evaluated frame runs the mixers with the clips' weights, and the
// signals the playhead passed are sent on in time order. A jump of the time fires nothing it
// skips, and a signal at or after the new time fires again when the playhead reaches it.
class PlayableDirector : public Behaviour {
public:
    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    // Stops the director first.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }

    void Play();
    void Pause();
    void Resume();
    // Back to the start without a graph.
    void Stop();
    // Runs the mixers once at the current time (building the graph when there is none).
    void Evaluate();

    double time() const { return time_; }
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    PlayState state() const { return state_; }

    bool isGraphValid() const { return graphValid_; }
    // Speed of the graph's root; ignored without a graph and back to 1 with each new one.
    double rootPlayableSpeed() const { return graphValid_ ? rootSpeed_ : 0.0; }
    void SetRootPlayableSpeed(double speed);

    // The object a track acts on and whose signal receiver takes its signals.
    void SetGenericBinding(std::string_view trackName, SceneObject* object);
    SceneObject* GetGenericBinding(std::string_view trackName) const;

    // One frame of `deltaSeconds` of game time while playing; the frame loop calls it.
    void Advance(double deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrackRuntime {
        const TimelineTrack* track = nullptr;
        std::unique_ptr<TrackMixer> mixer;
    };

    void BuildGraph();
    void EvaluateAt(double time);
    void FireSignals(double from, double to, bool includeFrom);
    void Deliver(const TimelineTrack& track, const TimelineSignal& signal);

    std::shared_ptr<const TimelineAsset> asset_;
    std::vector<TrackRuntime> graph_;
    std::map<std::string, Ref<SceneObject>, std::less<>> bindings_;
    double time_ = 0.0;
    double rootSpeed_ = 1.0;
    PlayState state_ = PlayState::Stopped;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    bool playOnAwake_ = true;
    bool graphValid_ = false;
    // Set by a start or a jump: the next frame's signals include its starting time.
    bool includeStart_ = true;
};

}  // namespace engine
