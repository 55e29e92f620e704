#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a clip of a custom track carries; each track kind derives its own.
class TimelineClipAsset {
public:
    virtual ~TimelineClipAsset() = default;
};

struct TimelineClip {
    std::string name{};
    double start = 0.0;     // seconds
    double duration = 0.0;  // seconds
    std::shared_ptr<const TimelineClipAsset> asset{};

    double end() const { return start + duration; }
};

// A named point in time; the director hands its name to the signal receiver of the track's
// bound object (or of its own object) when the playhead passes it.
struct TimelineSignal {
    double time = 0.0;
    std::string name{};
};

// Tracks of a kind run that kind's mixer over their clips; a track without a kind holds signals
// only.
struct TimelineTrack {
    std::string name{};
    std::string kind{};
    std::vector<TimelineClip> clips{};
    std::vector<TimelineSignal> signals{};
};

// A timeline as content declares it.
struct TimelineAsset {
    std::string name{};
    std::vector<TimelineTrack> tracks{};
    // Without it the timeline lasts until its last clip ends or its last signal.
    std::optional<double> fixedDuration{};

    double duration() const;
    // Duplicate track names, negative times, empty clips, clips on a track without a kind.
    std::vector<std::string> Problems() const;
};

// The app's timelines by name, registered by content.
namespace Timelines {

// Refuses (with logged errors) a timeline with problems; returns whether it was registered.
bool Register(std::shared_ptr<const TimelineAsset> timeline);
std::shared_ptr<const TimelineAsset> Find(std::string_view name);

}  // namespace Timelines

}  // namespace engine
