/*
 * Measures and checks timelines, and keeps the accepted ones in a map by name. Register runs
 * Problems first, so Find hands out only timelines that passed the checks when they were
 * registered. Both sides share ownership of an asset, so a holder keeps it even after another
 * takes its name.
 */
#include "engine/timeline/TimelineAsset.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/App.hpp"

namespace engine {

double TimelineAsset::duration() const {
    // A fixed duration wins even when clips or signals lie beyond it. Otherwise a clip from 2
    // lasting 3 and a signal at 6 give 6, and a timeline with no tracks gives 0.
    if (fixedDuration) return *fixedDuration;
    double last = 0.0;
    for (const TimelineTrack& track : tracks) {
        for (const TimelineClip& clip : track.clips) last = std::max(last, clip.end());
        for (const TimelineSignal& signal : track.signals) last = std::max(last, signal.time);
    }
    return last;
}

std::vector<std::string> TimelineAsset::Problems() const {
    std::vector<std::string> problems;
    if (name.empty()) problems.push_back("a timeline needs a name");
    if (fixedDuration && *fixedDuration < 0.0) problems.push_back("negative duration");
    std::set<std::string, std::less<>> trackNames;
    for (const TimelineTrack& track : tracks) {
        const std::string where = "track '" + track.name + "'";
        // An empty track name passes once; a second unnamed track counts as a duplicate.
        if (!trackNames.insert(track.name).second) problems.push_back(where + " is declared twice");
        if (track.kind.empty() && !track.clips.empty())
            problems.push_back(where + ": clips need a track kind");
        for (const TimelineClip& clip : track.clips)
            if (clip.start < 0.0 || clip.duration <= 0.0)
                problems.push_back(where + ": clip '" + clip.name +
                                   "' needs a start of 0 or more and a length");
        for (const TimelineSignal& signal : track.signals)
            if (signal.time < 0.0 || signal.name.empty())
                problems.push_back(where + ": a signal needs a name and a time of 0 or more");
    }
    return problems;
}

namespace {

struct TimelineRegistry {
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> byName;
};

}  // namespace

namespace Timelines {

bool Register(std::shared_ptr<const TimelineAsset> timeline) {
    // A null timeline is refused without a log line, as there is no name to report.
    if (!timeline) return false;
    const std::vector<std::string> problems = timeline->Problems();
    for (const std::string& problem : problems) LogError("Timeline '" + timeline->name + "': " + problem);
    if (!problems.empty()) return false;
    // A timeline registered under a name already in use replaces the earlier one.
    AppStatic<TimelineRegistry>::Get().byName[timeline->name] = std::move(timeline);
    return true;
}

std::shared_ptr<const TimelineAsset> Find(std::string_view name) {
    const auto& byName = AppStatic<TimelineRegistry>::Get().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace Timelines

}  // namespace engine
