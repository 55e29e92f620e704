/*
 * Moves a playhead along a timeline: a shared system steps the enabled directors after Update, and
 * a step normally runs the track mixers at the new time and then delivers the signals it passed.
 * Play, Pause and Evaluate build the graph when there is none, and Stop discards it and rewinds.
 * Mixers and signal receivers may stop, move or destroy the director, so the code checks a Ref to
 * itself after calling them, before it touches its members again.
 */
#include "engine/timeline/PlayableDirector.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/timeline/SignalReceiver.hpp"

namespace engine {
namespace {

// Steps every enabled director after Update, in creation order.
struct DirectorSystem {
    DirectorSystem() {
        App::Current().afterUpdate().Subscribe([this] { StepAll(); });
    }

    void StepAll() {
        const double deltaTime = App::Current().time().deltaTime();
        // A step can enable or disable directors, so the loop walks a snapshot and checks each one
        // again before advancing it.
        for (PlayableDirector* director : directors.Snapshot()) {
            Ref<PlayableDirector> alive(director);
            if (alive && alive->isActiveAndEnabled()) alive->Advance(deltaTime);
        }
    }

    EnabledList<PlayableDirector> directors;
};

DirectorSystem& System() {
    return AppStatic<DirectorSystem>::Get();
}

// Inside the clip, its end counted only where the timeline ends.
bool Inside(const TimelineClip& clip, double time, double timelineEnd) {
    // With clips 0-2 and 2-4 on a timeline of length 4, time 2 belongs to the second clip only,
    // and time 4 still belongs to it, so the last frame can be held.
    return time >= clip.start && (time < clip.end() || (time == clip.end() && clip.end() >= timelineEnd));
}

}  // namespace

void PlayableDirector::Awake() {
    if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnEnable() {
    System().directors.Add(*this);
}

void PlayableDirector::OnDisable() {
    System().directors.Remove(*this);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    // The graph points at the tracks of the old asset, so it has to go before that asset may be
    // released.
    Stop();
    asset_ = std::move(asset);
}

// Only sets the state; the mixers first run on the next step. A paused director keeps its graph
// and time and so continues, and a time set while stopped is where playing starts.
void PlayableDirector::Play() {
    if (!asset_) {
        LogWarning("The director has no timeline to play", this);
        return;
    }
    if (state_ == PlayState::Playing) return;
    if (!graphValid_) BuildGraph();
    state_ = PlayState::Playing;
}

void PlayableDirector::Pause() {
    if (!asset_) return;
    if (!graphValid_) BuildGraph();
    state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    state_ = PlayState::Stopped;
    graph_.clear();
    graphValid_ = false;
    time_ = 0.0;
    includeStart_ = true;
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (!graphValid_) BuildGraph();
    EvaluateAt(time_);
}

void PlayableDirector::SetTime(double seconds) {
    // There is no upper limit here; a time past the end is dealt with by the next Advance.
    time_ = std::max(0.0, seconds);
    includeStart_ = true;
}

void PlayableDirector::SetRootPlayableSpeed(double speed) {
    if (graphValid_) rootSpeed_ = speed;
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, SceneObject* object) {
    bindings_[std::string(trackName)] = Ref<SceneObject>(object);
}

SceneObject* PlayableDirector::GetGenericBinding(std::string_view trackName) const {
    const auto it = bindings_.find(trackName);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::BuildGraph() {
    graph_.clear();
    rootSpeed_ = 1.0;
    graphValid_ = true;
    includeStart_ = true;
    for (const TimelineTrack& track : asset_->tracks) {
        // A track without a kind, or with an unknown one, still gets an entry with no mixer,
        // because FireSignals finds the signals through the graph.
        TrackRuntime runtime{&track, nullptr};
        if (!track.kind.empty()) {
            if (const TrackMixerFactory* factory = TimelineTrackKinds::Find(track.kind))
                runtime.mixer = (*factory)(*this, track, GetGenericBinding(track.name));
            else
                LogError("Timeline '" + asset_->name + "': no track kind '" + track.kind + "' for track '" +
                             track.name + "'",
                         this);
        }
        graph_.push_back(std::move(runtime));
    }
}

void PlayableDirector::EvaluateAt(double time) {
    const Ref<PlayableDirector> alive(this);
    const double end = duration();
    // Index loop: a mixer may stop the director, which clears the graph.
    for (size_t i = 0; i < graph_.size(); ++i) {
        TrackMixer* mixer = graph_[i].mixer.get();
        if (!mixer) continue;
        std::vector<TimelineClipInput> inputs;
        // Clips outside the current time are passed as well, with weight 0 and a local time that
        // may be negative or beyond the clip's length.
        for (const TimelineClip& clip : graph_[i].track->clips)
            inputs.push_back({&clip, Inside(clip, time, end) ? 1.0f : 0.0f, time - clip.start});
        try {
            mixer->ProcessFrame(inputs);
        } catch (const std::exception& error) {
            // A mixer that throws is logged and the remaining tracks still run.
            LogException(error, this);
        }
        if (!alive || !graphValid_) return;
    }
}

// The window excludes `from` and includes `to`, so steps 1.0 to 1.5 and 1.5 to 2.0 fire a signal
// at 1.5 once, in the first. `includeFrom` closes the lower side for a start or a jump, which has
// no earlier step to cover it.
void PlayableDirector::FireSignals(double from, double to, bool includeFrom) {
    struct Due {
        const TimelineTrack* track;
        const TimelineSignal* signal;
    };
    // Collected before any delivery because a reaction may clear the graph. The stable sort leaves
    // signals of equal time in track order.
    std::vector<Due> due;
    for (const TrackRuntime& runtime : graph_)
        for (const TimelineSignal& signal : runtime.track->signals)
            if ((signal.time > from || (includeFrom && signal.time == from)) && signal.time <= to)
                due.push_back({runtime.track, &signal});
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.signal->time < b.signal->time; });
    // The asset outlives the graph, so the entries stay valid while reactions stop the director.
    const std::shared_ptr<const TimelineAsset> keep = asset_;
    const Ref<PlayableDirector> alive(this);
    for (const Due& entry : due) {
        Deliver(*entry.track, *entry.signal);
        // Only destruction ends the loop; a reaction that stops the director does not hold back
        // the signals already collected.
        if (!alive) return;
    }
}

void PlayableDirector::Deliver(const TimelineTrack& track, const TimelineSignal& signal) {
    SceneObject* target = GetGenericBinding(track.name);
    // An unbound track sends its signals to the director's own object.
    if (!target) target = &gameObject();
    SignalReceiver* receiver = target->GetComponent<SignalReceiver>();
    if (!receiver) {
        LogWarning(
            "Timeline signal '" + signal.name + "' found no signal receiver on '" + target->name() + "'",
            this);
        return;
    }
    try {
        receiver->Receive(signal.name);
    } catch (const std::exception& error) {
        LogException(error, receiver);
    }
}

void PlayableDirector::Advance(double deltaSeconds) {
    if (state_ != PlayState::Playing || !asset_) return;
    const Ref<PlayableDirector> alive(this);
    const double previous = time_;
    const bool includeFrom = includeStart_;
    // Cleared before any mixer or receiver runs, so if it is set again afterwards, one of them
    // restarted or moved the playhead.
    includeStart_ = false;
    const double end = duration();
    // A negative speed moves backwards and halts at 0. The signal window is then empty, so playing
    // in reverse fires nothing.
    double next = std::max(0.0, time_ + deltaSeconds * rootSpeed_);

    // With length 4, a step of 0.3 from 3.9 reaches 4.2: signals after 3.9 up to 4 fire, time
    // wraps to 0.2, the mixers run, and signals from 0 to 0.2 fire. A step spanning several loops
    // fires no signals for the whole loops between. A length of 0 stays out of this branch, as
    // fmod by zero gives NaN.
    if (next >= end && wrapMode_ == DirectorWrapMode::Loop && end > 0.0) {
        time_ = end;
        FireSignals(previous, end, includeFrom);
        // Time was parked at the end before the signals fired, so a different time or state means
        // a reaction took over and the wrap is dropped.
        if (!alive || state_ != PlayState::Playing || time_ != end) return;
        next = std::fmod(next, end);
        time_ = next;
        EvaluateAt(next);
        if (alive && graphValid_) FireSignals(0.0, next, true);
        return;
    }
    if (next >= end) next = end;
    time_ = next;
    EvaluateAt(next);
    if (!alive || !graphValid_) return;
    FireSignals(previous, next, includeFrom);
    // Tests `alive` first, since the other operands are members of a director that a receiver may
    // have destroyed.
    const bool untouched = alive && state_ == PlayState::Playing && time_ == next && !includeStart_;
    // Hold stays in the Playing state: later steps evaluate the end again, but their signal window
    // is empty, so signals at the end do not repeat.
    if (untouched && next >= end && wrapMode_ == DirectorWrapMode::None) Stop();
}

}  // namespace engine
